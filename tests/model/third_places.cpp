// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string>

#include "tests/model/championship_rules.h"

// The best third-placed teams as the regulations word them: the third of every group, compared
// with the others by the listed criteria (points, goal difference, goals scored, wins, ... as
// the standing labels show them), the first criterion that tells two apart deciding; the best of
// them go through, and the combination table's row of their groups says who plays where.
namespace vexo::model {

namespace {

struct Third {
    int group;
    std::vector<int> key;  // by criterion, more is better
};

int number(const std::string& text) {
    return text.empty() ? 0 : std::stoi(text);
}

std::vector<int> keyOf(const GroupWindow& window, int group, int slot,
                       const ChampionshipRules& rules) {
    const StandingRow& row = window.standings[slot];
    const std::size_t colon = row.lebG.find(':');
    const int goalsFor = number(row.lebG.substr(0, colon));
    const int goalsAgainst = number(row.lebG.substr(colon + 1));
    std::vector<int> key;
    for (Criterion c : rules.thirdsTieBreak) {
        switch (c) {
            case Criterion::Points:
                key.push_back(number(row.lebO));
                break;
            case Criterion::GoalDifference:
                key.push_back(goalsFor - goalsAgainst);
                break;
            case Criterion::Goals:
                key.push_back(goalsFor);
                break;
            case Criterion::Wins:
                key.push_back(number(row.lebV));
                break;
            case Criterion::Slot:
                key.push_back(-group);
                break;
            case Criterion::FixedOrder:
                key.push_back(-rules.groups[group].thirdsFixedPlace[slot]);
                break;
            default:  // the thirds never met: no head-to-head criterion applies
                break;
        }
    }
    return key;
}

// Each group's third-placed team with its key by the thirds' criteria; none while a group has
// no window or no places yet.
std::vector<Third> thirdsOf(const std::vector<const GroupWindow*>& groups,
                            const ChampionshipRules& rules) {
    std::vector<Third> thirds;
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
        const GroupWindow* window = groups[g];
        if (!window) return {};
        int slot = 0;
        while (slot < 4 && placeNumber(window->standings[slot].LebM) != "3") ++slot;
        if (slot == 4) return {};  // no places yet
        thirds.push_back({g, keyOf(*window, g, slot, rules)});
    }
    return thirds;
}

}  // namespace

std::vector<int> thirdsColumns(const std::vector<const GroupWindow*>& groups,
                               const ChampionshipRules& rules) {
    if (rules.thirdsRows.empty()) return {};
    std::vector<Third> thirds = thirdsOf(groups, rules);
    if (thirds.empty()) return {};
    std::stable_sort(thirds.begin(), thirds.end(),
                     [](const Third& a, const Third& b) { return a.key > b.key; });
    std::vector<int> best;
    for (std::size_t i = 0; i < rules.thirdsRows.front().groups.size(); ++i)
        best.push_back(thirds[i].group);
    std::sort(best.begin(), best.end());
    for (const ThirdsRow& row : rules.thirdsRows) {
        if (row.groups == best) return row.columns;
    }
    return {};
}

std::vector<int> levelThirds(const std::vector<const GroupWindow*>& groups,
                             const ChampionshipRules& rules) {
    const auto& list = rules.thirdsTieBreak;
    const auto fixed = std::find(list.begin(), list.end(), Criterion::FixedOrder);
    if (rules.thirdsRows.empty() || fixed == list.end()) return {};
    const auto before = static_cast<std::size_t>(fixed - list.begin());
    std::vector<Third> thirds = thirdsOf(groups, rules);
    for (Third& third : thirds) third.key.resize(before);
    std::vector<int> level;
    for (const Third& a : thirds) {
        for (const Third& b : thirds) {
            if (a.group != b.group && a.key == b.key) {
                level.push_back(a.group);
                break;
            }
        }
    }
    return level;
}

}  // namespace vexo::model
