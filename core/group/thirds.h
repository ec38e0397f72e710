// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/data/tournament.h"
#include "core/group/group_stage.h"

// The ranking of the third-placed teams across the groups, for the best of them to go on.
namespace vexo {

struct ThirdPlaced {
    int group;  // index among the championship's groups
    int slot;   // in its group
    TeamFigures figures;
    // The run of thirds still level with it when the fixed order would rank them (0 for the
    // first such run); -1 where the results place it.
    int levelRun = -1;
    bool undecided = false;  // level, and no order of the fan ranks it
};

// The third-placed team of every group (in the championship's order), best first by the rule's
// criteria: the first that separates two teams decides; Slot ranks the earlier group's higher,
// FixedOrder goes by the rule's own order, unless settled, the fan's order of team names, names
// exactly the thirds still level then: it ranks them in its place. Empty while a group has no
// places yet.
std::vector<ThirdPlaced> rankThirds(const ThirdsRule& rule,
                                    const std::vector<const GroupStage*>& groups,
                                    const std::vector<std::string>& settled);

// A third's value by one of the rule's criteria; the higher ranks first. Slot ranks the earlier
// group's higher, FixedOrder goes by the rule's own order.
int thirdKey(const ThirdsRule& rule, Criterion c, const ThirdPlaced& third);

// The runs of thirds the results leave level (by index into thirds, two or more a run): equal
// by every criterion before the rule's fixed order; none where it has none.
std::vector<std::vector<std::size_t>> levelBeyondResults(const ThirdsRule& rule,
                                                         const std::vector<ThirdPlaced>& thirds);

// The groups whose thirds go through, ascending; empty while the thirds are not ranked.
std::vector<int> thirdsThrough(const ThirdsRule& rule, const std::vector<ThirdPlaced>& ranked);

// By column of the slots "third": K (K - 1), the group whose third plays there: the combination
// table's row of the groups whose thirds go through. Empty while the thirds are not ranked.
std::vector<int> thirdsColumns(const ThirdsRule& rule, const std::vector<ThirdPlaced>& ranked);

}  // namespace vexo
