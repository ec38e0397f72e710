// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/group/group_stage.h"
#include "core/knockout/knockout_stage.h"

// How teams reach the knockout slots: the quarter-final seeding from the group places and the
// advancement of each match's winner. The seed labels beside the slots are read from here too.
namespace vexo {

// Where the quarter-final seeding puts each group's first two teams, in pass order.
struct GroupSeed {
    StageId group;
    int runnerUpSlot;
    int winnerSlot;
};
inline constexpr std::array<GroupSeed, kGroupCount> kQuarterSeeding = {{
    {StageId::GroupB, 0, 2},
    {StageId::GroupA, 3, 1},
    {StageId::GroupC, 4, 6},
    {StageId::GroupD, 7, 5},
}};

// Slot k of the semi-finals (final) takes the winner of match k of the stage before it, counted
// from 0; the candidates are that match's slots 2m and 2m+1.
inline constexpr std::array<int, 2 * kSemiMatches> kSemiSourceMatch = {1, 2, 0, 3};
inline constexpr std::array<int, 2 * kFinalMatches> kFinalSourceMatch = {0, 1};

// The group windows as the seeding reads them (created on first use).
using GroupLookup = std::function<const GroupStage&(StageId group)>;

// The teams placed "1" and "2" of each group go into their quarter-final slots; a group without
// places leaves its slots as they were.
void seedQuarterFinals(const GroupLookup& groups, KnockoutStage& quarter);

// The winner of each decided match of source goes into the target slots that take it; an
// undecided match leaves them as they were.
template <std::size_t N>
void advanceWinners(const KnockoutStage& source, KnockoutStage& target,
                    const std::array<int, N>& sourceMatch) {
    for (std::size_t k = 0; k < N; ++k) {
        const int winner = source.winnerSlot(sourceMatch[k]);
        if (winner >= 0) target.setSlot(static_cast<int>(k), source.slot(winner));
    }
}

// The fixed label beside a knockout slot that says where its team comes from: "B2" (runner-up of
// group B), "II" (winner of the second quarter-final), "A" (winner of the first semi-final).
std::string seedLabel(StageId stage, int slot);

}  // namespace vexo
