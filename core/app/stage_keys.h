// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// The key that opens a stage's window from every window of the program, as the main window's
// shortcuts take it and the help names it.
namespace vexo {

struct StageKey {
    enum class Modifier { Ctrl, Alt };
    Modifier modifier;
    int digit;  // 0 to 9
};

// Ctrl+1 ... Ctrl+9, Ctrl+0 for the first ten stages (by index), then Alt+1 ... Alt+9, Alt+0;
// none after the twentieth.
std::optional<StageKey> stageKey(int index);

// As the help writes it: "Ctrl+1", "Alt+8".
std::string keyName(const StageKey& key);

}  // namespace vexo
