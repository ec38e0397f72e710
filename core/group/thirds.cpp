// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/group/thirds.h"

#include <algorithm>

#include "core/group/ranking.h"

namespace vexo {

// The reader refuses the head-to-head criteria here: thirds of different groups never met.
int thirdKey(const ThirdsRule& rule, Criterion c, const ThirdPlaced& third) {
    if (const auto k = figureKey(c, third.figures)) return *k;
    if (c == Criterion::Slot) return -third.group;
    if (c == Criterion::FixedOrder) {
        return -rule.fixedRank.at(static_cast<std::size_t>(third.group))
                    .at(static_cast<std::size_t>(third.slot));
    }
    return 0;
}

std::vector<ThirdPlaced> rankThirds(const ThirdsRule& rule,
                                    const std::vector<const GroupStage*>& groups) {
    std::vector<ThirdPlaced> thirds;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        int slot = 0;
        while (slot < kGroupTeams && groups[g]->standing(slot).place != 3) ++slot;
        if (slot == kGroupTeams) return {};
        thirds.push_back({static_cast<int>(g), slot, groups[g]->figures(slot)});
    }
    std::stable_sort(thirds.begin(), thirds.end(), [&](const ThirdPlaced& a, const ThirdPlaced& b) {
        return thirdRanksAhead(rule, a, b);
    });
    return thirds;
}

bool thirdRanksAhead(const ThirdsRule& rule, const ThirdPlaced& a, const ThirdPlaced& b) {
    for (Criterion c : rule.tieBreak) {
        const int ka = thirdKey(rule, c, a), kb = thirdKey(rule, c, b);
        if (ka != kb) return ka > kb;
    }
    return false;
}

std::vector<int> thirdsThrough(const ThirdsRule& rule, const std::vector<ThirdPlaced>& ranked) {
    if (rule.count == 0 || ranked.size() < static_cast<std::size_t>(rule.count)) return {};
    std::vector<int> through;
    for (int i = 0; i < rule.count; ++i)
        through.push_back(ranked[static_cast<std::size_t>(i)].group);
    std::sort(through.begin(), through.end());
    return through;
}

std::vector<int> thirdsColumns(const ThirdsRule& rule, const std::vector<ThirdPlaced>& ranked) {
    const std::vector<int> through = thirdsThrough(rule, ranked);
    if (through.empty()) return {};
    const auto row = rule.columns.find(through);
    return row == rule.columns.end() ? std::vector<int>{} : row->second;
}

}  // namespace vexo
