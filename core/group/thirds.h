// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "core/data/tournament.h"
#include "core/group/group_stage.h"

// The ranking of the third-placed teams across the groups, for the best of them to go on.
namespace vexo {

struct ThirdPlaced {
    int group;  // index among the championship's groups
    int slot;   // in its group
    TeamFigures figures;
};

// The third-placed team of every group (in the championship's order), best first by the rule's
// criteria: the first that separates two teams decides; Slot ranks the earlier group's higher,
// FixedOrder goes by the rule's own order. Empty while a group has no places yet.
std::vector<ThirdPlaced> rankThirds(const ThirdsRule& rule,
                                    const std::vector<const GroupStage*>& groups);

// A third's value by one of the rule's criteria; the higher ranks first. Slot ranks the earlier
// group's higher, FixedOrder goes by the rule's own order.
int thirdKey(const ThirdsRule& rule, Criterion c, const ThirdPlaced& third);

// Whether a ranks ahead of b by the rule's criteria.
bool thirdRanksAhead(const ThirdsRule& rule, const ThirdPlaced& a, const ThirdPlaced& b);

// The groups whose thirds go through, ascending; empty while the thirds are not ranked.
std::vector<int> thirdsThrough(const ThirdsRule& rule, const std::vector<ThirdPlaced>& ranked);

// By column of the slots "third": K (K - 1), the group whose third plays there: the combination
// table's row of the groups whose thirds go through. Empty while the thirds are not ranked.
std::vector<int> thirdsColumns(const ThirdsRule& rule, const std::vector<ThirdPlaced>& ranked);

}  // namespace vexo
