// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/stage.h"

// Everything a user can see of the running program, as plain data: the main window's flags and
// tabs, which windows exist and show, and every field of every stage window that exists. The
// model keeps one; the core's is read into the same shape, so that the two compare field by field.
namespace vexo::model {

enum class Colour : std::uint8_t { None, Red, Blue, Third };

struct StandingRow {
    std::string lebV = "0", lebN = "0", lebP = "0", lebG = "0 : 0", lebO = "0", LebM;
    Colour colour = Colour::None;
    bool levelInGroup = false;  // the model's own: the results cannot place it in its group

    // What a user sees of the row; the model's own flag is no part of it.
    friend bool operator==(const StandingRow& a, const StandingRow& b) {
        return a.lebV == b.lebV && a.lebN == b.lebN && a.lebP == b.lebP && a.lebG == b.lebG &&
               a.lebO == b.lebO && a.LebM == b.LebM && a.colour == b.colour;
    }
};

// Boxes and cells by index: Text0(row) and lebA(row) are 2*row, Text1(row) and lebB(row) 2*row+1.
struct GroupWindow {
    std::array<std::string, 12> boxes;
    std::array<std::string, 12> cells;
    std::array<StandingRow, 4> standings;

    friend bool operator==(const GroupWindow&, const GroupWindow&) = default;
};

struct TeamSlot {
    std::string name;
    std::string flag;  // the flag picture's code; empty for an empty picture

    friend bool operator==(const TeamSlot&, const TeamSlot&) = default;
};

// Match m has the boxes 4m..4m+3 (score, score, penalty, penalty) and the slots 2m and 2m+1.
struct KnockoutWindow {
    explicit KnockoutWindow(int matches = 0);

    std::vector<std::string> boxes;
    std::vector<bool> enabled;
    std::vector<TeamSlot> slots;

    friend bool operator==(const KnockoutWindow&, const KnockoutWindow&) = default;
};

// The stage windows by stage, then Help, About and Main.
struct ProgramState {
    ProgramState() = default;
    ProgramState(int groupCount, const std::vector<int>& roundMatches);

    int stageCount() const { return static_cast<int>(flags.size()); }
    // A window's place in exists and visible.
    int windowSlot(WindowId w) const {
        return isStageWindow(w) ? indexOf(w.stage) : stageCount() + static_cast<int>(w.kind) - 1;
    }
    WindowId windowAt(int slot) const {
        return slot < stageCount()
                   ? windowOf(stageAtIndex(slot))
                   : WindowId{static_cast<WindowId::Kind>(slot - stageCount() + 1), {}};
    }

    std::vector<std::int16_t> flags;
    std::vector<bool> tabPressed;
    std::vector<bool> exists;
    std::vector<bool> visible;
    std::vector<std::optional<GroupWindow>> groups;        // while the window exists
    std::vector<std::optional<KnockoutWindow>> knockouts;  // by round
    std::vector<int> roundMatches;

    friend bool operator==(const ProgramState&, const ProgramState&) = default;
};

// The differences between two states, one line each ("GroupB lebA(2): "1:1" / """), at most
// limit of them; empty when they are equal. Stages go by their names.
std::vector<std::string> differences(const ProgramState& expected, const ProgramState& actual,
                                     const std::vector<std::string>& stageNames,
                                     std::size_t limit = 10);

}  // namespace vexo::model
