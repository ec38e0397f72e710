// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vexo {

// The folder that stands for the root of drive C, with its trailing separator: "c:\" on
// Windows; elsewhere $XDG_DATA_HOME/vexo2000/ (default ~/.local/share/vexo2000/).
std::string defaultDataFolder();

// Where the program keeps what it needs to give back unsaved or replaced results, with its
// trailing separator: $XDG_STATE_HOME/vexo2000/ (default ~/.local/state/vexo2000/); on Windows
// vexo2000\ under the local application data folder (%LOCALAPPDATA%).
std::string defaultStateFolder();

}  // namespace vexo
