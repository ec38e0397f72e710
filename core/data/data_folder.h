#pragma once

#include <string>

#include "core/data/stage.h"

namespace vexo {

// The folder that stands for the root of drive C, with its trailing separator: "c:\" on
// Windows; elsewhere $XDG_DATA_HOME/vexo2000/ (default ~/.local/share/vexo2000/).
std::string defaultDataFolder();

// "VexoRezA.txt" ... "VexoRezD.txt", "VexoRe14.txt", "VexoRe12.txt", "VexoRe1.txt".
const char* resultsFileName(StageId stage);

}  // namespace vexo
