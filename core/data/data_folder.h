// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vexo {

// The folder that stands for the root of drive C, with its trailing separator: "c:\" on
// Windows; elsewhere $XDG_DATA_HOME/vexo2000/ (default ~/.local/share/vexo2000/).
std::string defaultDataFolder();

}  // namespace vexo
