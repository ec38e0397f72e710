// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/app/championship.h"
#include "core/group/group_stage.h"
#include "core/knockout/knockout_stage.h"

// What the poster shows of each stage, read from the stages as they stand and decided by their
// rules. A stage the program has not created yet reads as it starts, empty: the poster never
// creates one.
namespace vexo {

// One team's line of the standings. A team that has not played yet leaves its figures blank,
// to be filled in by hand; its place shows all the same.
struct PosterTeamLine {
    bool played = false;
    std::array<std::string, 5> figures;  // "В", "Н", "П", "Мячи", "О"; blank until played
    std::string place;                   // the place cell: the place and the signs beside it
    PlaceColour placeColour = PlaceColour::Default;
};

struct PosterGroup {
    std::array<PosterTeamLine, kGroupTeams> teams;
    // The cross table's cells, in the order of GroupStage::cell.
    std::array<std::string, GroupStage::kBoxCount> cells;
    // Each fixture's goals as the cross table counts them: the first-named team's, then the
    // other's; both blank while its result is not in.
    std::array<std::array<std::string, 2>, kGroupRows> fixtureGoals;
};

PosterGroup posterGroup(const Championship& core, StageId group);

// A knockout match: its two slots (upper, lower), their scores and, only where the score is a
// valid level one, the shoot-out.
struct PosterMatch {
    std::array<KnockoutSlot, 2> teams;
    std::array<std::string, 2> scores;
    std::array<std::string, 2> penalties;
    // The side that goes through, once both teams are known and the match is decided; else -1.
    int winnerSide = -1;
};

PosterMatch posterMatch(const Championship& core, StageId stage, int match);

// The name, without its extension, the poster's file is offered under: the championship's
// banner title ("ЧМ 2014"), with what a file name may not hold on any system (control
// characters, / \ : * ? " < > |) turned into blanks and no blank or dot at either end; 2000's,
// and one whose title leaves nothing, "poster".
std::string posterFileStem(const Tournament& tournament);
// Whether a place the poster shows carries the sign of a place the results cannot decide.
bool posterHasUndecidedPlaces(const Championship& core);

// The winner of the final, once it is decided.
std::optional<KnockoutSlot> posterChampion(const Championship& core);

}  // namespace vexo
