// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/tournament.h"
#include "core/group/group_stage.h"
#include "core/knockout/knockout_stage.h"

// How teams reach the knockout slots: from the group places and from the matches of earlier
// rounds, as the championship's description says.
namespace vexo {

// The stage windows as the seeding reads them (created on first use).
using GroupLookup = std::function<const GroupStage&(StageId group)>;
using RoundLookup = std::function<const KnockoutStage&(StageId round)>;

// Each slot of the round takes its team where there is one: the team placed so in its group
// (a group without places leaves the slot as it was), the best third-placed team the
// combination table puts there (while a group has no places, the slot stays as it was), the
// winner or the loser of a decided
// match (an undecided one leaves it as it was). thirdsOrder: the fan's order of the thirds the
// results leave level.
void seedRound(const Tournament& tournament, const GroupLookup& groups, const RoundLookup& rounds,
               const std::vector<std::string>& thirdsOrder, KnockoutStage& round);

}  // namespace vexo
