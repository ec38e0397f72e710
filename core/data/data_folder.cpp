// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_folder.h"

#include <cstdlib>

namespace vexo {

std::string defaultDataFolder() {
#ifdef _WIN32
    return "c:\\";
#else
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;  // the XDG rules ignore a relative path
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && home[0] ? home : ".") + "/.local/share";
    }
    return base + "/vexo2000/";
#endif
}

}  // namespace vexo
