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

// Where the descriptions a user opened from files of their own are kept, checked, one a
// championship as "<id>.json": the folder "tournaments" in dataFolder (the 2000 championship's
// data folder, ending with its separator), ending with its separator.
std::string keptDescriptionsFolder(const std::string& dataFolder);

}  // namespace vexo
