// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/data/stage.h"

namespace vexo::model {

// One thing a user (or the test, for the files) does to the running program.
struct Step {
    enum class Kind : std::uint8_t {
        SetBox,          // a score box's text changes (typed, pasted)
        ClickTab,        // a stage tab of the main window
        StageExit,       // a stage window's Exit button
        Open,            // Open14, Open12 or Open1 called on its own
        Load,            // LoadA ... Load1
        LoadButton,      // a stage window's Load button
        Save,            // SaveA ... Save1
        SaveButton,      // a stage window's Save button
        LoadAll,         // the main window's Load All
        SaveAll,         // the main window's Save All
        WriteFile,       // the stage's results file is written by hand
        RemoveFile,      // the stage's results file is deleted
        KillAndRestore,  // the program is killed, started again and restores its journal
        SettleLevel,     // the fan gives a group's level teams their order (names, one a line)
    };
    Kind kind;
    StageId stage{};
    int box = 0;
    std::string text{};  // the box's new text, or the bytes of the file

    friend bool operator==(const Step&, const Step&) = default;
};

struct ChampionshipRules;

// The step as a line of C++ for a test case: "    run.setBox(e2000::GroupA, 0, \"2\");";
// the stages of a championship of another shape go by their index, stageAtIndex(8).
std::string toCpp(const Step& step, const ChampionshipRules& rules);
// A C++ expression that yields exactly these bytes, with long runs of one byte written short.
std::string cppString(const std::string& bytes);

}  // namespace vexo::model
