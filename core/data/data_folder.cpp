// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_folder.h"

#include <cstdlib>

namespace vexo {

namespace {

#ifndef _WIN32
// $variable when it holds an absolute path (the XDG rules ignore a relative one), else the
// fallback under the home folder.
std::string xdgFolder(const char* variable, const char* underHome) {
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] ? home : ".") + underHome;
}
#endif

}  // namespace

std::string defaultDataFolder() {
#ifdef _WIN32
    return "c:\\";
#else
    return xdgFolder("XDG_DATA_HOME", "/.local/share") + "/vexo2000/";
#endif
}

std::string defaultStateFolder() {
#ifdef _WIN32
    const char* local = std::getenv("LOCALAPPDATA");
    return std::string(local && local[0] ? local : "c:") + "\\vexo2000\\";
#else
    return xdgFolder("XDG_STATE_HOME", "/.local/state") + "/vexo2000/";
#endif
}

std::string keptDescriptionsFolder(const std::string& dataFolder) {
    if (dataFolder.empty()) return dataFolder;
    return dataFolder + "tournaments" + dataFolder.back();
}

}  // namespace vexo
