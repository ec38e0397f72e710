// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/data/description.h"
#include "core/data/tournament.h"

// The order of a group's teams by the championship's tie-break criteria.
namespace vexo {

struct TeamFigures {
    int points = 0, goalsFor = 0, goalsAgainst = 0, wins = 0;

    friend bool operator==(const TeamFigures&, const TeamFigures&) = default;
};

// A criterion that compares teams by their figures (over all matches, or over the matches among
// the teams level for the head-to-head ones), as a value that ranks higher first; none for the
// criteria that compare something else (the slot, a fixed order, the reapplication).
std::optional<int> figureKey(Criterion c, const TeamFigures& f);

struct PlayedMatch {
    int first, second;  // slots
    int goalsFirst, goalsSecond;
};

struct GroupRankingInput {
    std::array<TeamFigures, kGroupTeams> figures;  // over all the group's matches, by slot
    std::vector<PlayedMatch> played;               // for the head-to-head criteria
    std::array<int, kGroupTeams> fixedRank;        // each slot's place in the fixed order
    // The fan's order of the teams the results cannot separate, as slots: it ranks them where
    // the fixed order would, as long as it names exactly the teams level then.
    std::vector<int> settled;
};

struct GroupRanking {
    std::array<int, kGroupTeams> place{};  // each slot's, 1 to 4
    // The runs of teams still level when the fixed order was reached, best place first, each in
    // its order before the fixed order ranked it.
    std::vector<std::vector<int>> level;
    bool settled = false;  // the fan's order ranked them, not the fixed order
};

// Each slot's place. The first criterion that separates two teams decides; the
// head-to-head criteria compare the teams level when they are reached over the matches among
// those teams, and a ReapplyHeadToHead after them ranks the teams still level again by them over
// the matches among themselves only. The list ends with Slot or FixedOrder, so no two places are
// shared.
GroupRanking rankGroup(const GroupRankingInput& input, const std::vector<Criterion>& criteria);

}  // namespace vexo
