// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/group/thirds.h"

#include <algorithm>

#include "core/group/level_order.h"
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

namespace {

using Criteria = std::vector<Criterion>;

void sortBy(std::vector<ThirdPlaced>::iterator from, std::vector<ThirdPlaced>::iterator to,
            const Criteria& criteria, const ThirdsRule& rule) {
    std::stable_sort(from, to, [&](const ThirdPlaced& a, const ThirdPlaced& b) {
        for (Criterion c : criteria) {
            const int ka = thirdKey(rule, c, a), kb = thirdKey(rule, c, b);
            if (ka != kb) return ka > kb;
        }
        return false;
    });
}

bool sameBy(const ThirdPlaced& a, const ThirdPlaced& b, const Criteria& criteria,
            const ThirdsRule& rule) {
    return std::all_of(criteria.begin(), criteria.end(),
                       [&](Criterion c) { return thirdKey(rule, c, a) == thirdKey(rule, c, b); });
}

}  // namespace

std::vector<ThirdPlaced> rankThirds(const ThirdsRule& rule,
                                    const std::vector<const GroupStage*>& groups,
                                    const std::vector<std::string>& settled) {
    std::vector<ThirdPlaced> thirds;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        int slot = 0;
        while (slot < kGroupTeams && groups[g]->standing(slot).place != 3) ++slot;
        if (slot == kGroupTeams) return {};
        thirds.push_back({static_cast<int>(g), slot, groups[g]->figures(slot)});
    }
    const auto fixed = std::find(rule.tieBreak.begin(), rule.tieBreak.end(), Criterion::FixedOrder);
    const Criteria results(rule.tieBreak.begin(), fixed);
    const Criteria beyond(fixed, rule.tieBreak.end());
    sortBy(thirds.begin(), thirds.end(), results, rule);
    if (beyond.empty()) return thirds;
    // The runs the results leave level, and their names, for the fan's order.
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::vector<std::string> level;
    const auto name = [&](const ThirdPlaced& t) {
        return groups[static_cast<std::size_t>(t.group)]->nameA(t.slot);
    };
    for (std::size_t from = 0, to = 0; from < thirds.size(); from = to) {
        to = from + 1;
        while (to < thirds.size() && sameBy(thirds[from], thirds[to], results, rule)) ++to;
        if (to - from < 2) continue;
        for (std::size_t i = from; i < to; ++i) {
            thirds[i].levelRun = static_cast<int>(runs.size());
            level.push_back(name(thirds[i]));
        }
        runs.emplace_back(from, to);
    }
    const bool bySettled = ordersTeams(settled, level);
    for (const auto& [from, to] : runs) {
        const auto first = thirds.begin() + static_cast<std::ptrdiff_t>(from);
        const auto last = thirds.begin() + static_cast<std::ptrdiff_t>(to);
        if (bySettled) {
            std::stable_sort(first, last, [&](const ThirdPlaced& a, const ThirdPlaced& b) {
                return positionIn(settled, name(a)) < positionIn(settled, name(b));
            });
        } else {
            sortBy(first, last, beyond, rule);
            for (auto t = first; t != last; ++t) t->undecided = true;
        }
    }
    return thirds;
}

std::vector<std::vector<std::size_t>> levelBeyondResults(const ThirdsRule& rule,
                                                         const std::vector<ThirdPlaced>& thirds) {
    const auto fixed = std::find(rule.tieBreak.begin(), rule.tieBreak.end(), Criterion::FixedOrder);
    if (fixed == rule.tieBreak.end() || thirds.size() < 2) return {};
    // Each third's values by the criteria of the results, read once.
    const auto criteria = static_cast<std::size_t>(fixed - rule.tieBreak.begin());
    std::vector<int> keys;
    keys.reserve(thirds.size() * criteria);
    for (const ThirdPlaced& third : thirds)
        for (auto c = rule.tieBreak.begin(); c != fixed; ++c)
            keys.push_back(thirdKey(rule, *c, third));
    const auto keysOf = [&](std::size_t i) {
        return keys.begin() + static_cast<std::ptrdiff_t>(i * criteria);
    };
    std::vector<std::size_t> order(thirds.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(keysOf(a), keysOf(a + 1), keysOf(b), keysOf(b + 1));
    });
    std::vector<std::vector<std::size_t>> runs;
    for (std::size_t from = 0, to = 0; from < order.size(); from = to) {
        to = from + 1;
        while (to < order.size() &&
               std::equal(keysOf(order[from]), keysOf(order[from] + 1), keysOf(order[to])))
            ++to;
        if (to - from > 1)
            runs.emplace_back(order.begin() + static_cast<std::ptrdiff_t>(from),
                              order.begin() + static_cast<std::ptrdiff_t>(to));
    }
    return runs;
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
