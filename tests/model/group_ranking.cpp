// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "tests/model/championship_rules.h"

// The ranking of a group as the regulations word it: the criteria in their order, each deciding
// among the teams the ones before it left level. The head-to-head criteria look only at the
// matches among the teams level when they are reached; where the regulations say so they are
// applied once more to the teams they still leave level, over the matches among those alone.
namespace vexo::model {

namespace {

struct Figures {
    int points = 0, difference = 0, goals = 0, wins = 0;
};

using Teams = std::vector<int>;    // slots
using Tiers = std::vector<Teams>;  // best first; the teams of one tier are level

// Decimal digits of a label, blanks left out.
int readFigure(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    return value;
}

class Ranking {
public:
    Ranking(const GroupWindow& window, const GroupRules& group, const std::vector<Criterion>& list)
        : window_(window), group_(group), list_(list) {
        // A team's figures as its row shows them: the goals label holds "for : against".
        for (int slot = 0; slot < 4; ++slot) {
            const StandingRow& row = window.standings[slot];
            const int goals = readFigure(row.lebG.substr(0, 2));
            overall_[slot] = {readFigure(row.lebO),
                              goals - readFigure(row.lebG.substr(row.lebG.size() - 2)), goals,
                              readFigure(row.lebV)};
        }
    }

    // The level teams ordered by the criteria from the next one on.
    Tiers order(const Teams& level, std::size_t next) {
        if (level.size() < 2 || next >= list_.size()) return {level};
        const Criterion c = list_[next];
        if (c == Criterion::FixedOrder) {
            for (int slot : level) levelAtFixedOrder_[slot] = true;
        }
        if (!isHeadToHead(c)) {
            Tiers out;
            for (const Teams& tier : tiersBy(level, {c}, overall_))
                append(out, order(tier, next + 1));
            return out;
        }
        std::vector<Criterion> run;
        std::size_t after = next;
        while (after < list_.size() && isHeadToHead(list_[after])) run.push_back(list_[after++]);
        const bool again = after < list_.size() && list_[after] == Criterion::ReapplyHeadToHead;
        if (again) ++after;
        Tiers out;
        for (const Teams& tier : tiersBy(level, run, amongThemselves(level))) {
            // Teams the run separated from others but not among themselves meet it again.
            const bool reapply = again && tier.size() > 1 && tier.size() < level.size();
            append(out, order(tier, reapply ? next : after));
        }
        return out;
    }

private:
    static void append(Tiers& out, Tiers more) {
        for (Teams& tier : more) out.push_back(std::move(tier));
    }

    // The figures of the matches among these teams alone, each read from the team's own side
    // of the cross table; a cell left empty is a match not played.
    std::array<Figures, 4> amongThemselves(const Teams& teams) const {
        std::array<Figures, 4> out{};
        for (int slot : teams) {
            for (int opponent : teams) {
                if (opponent == slot) continue;
                const std::string& result = window_.cells[group_.cellOf(slot, opponent)];
                if (result.empty()) continue;
                const int own = result.front() - '0', against = result.back() - '0';
                Figures& f = out[slot];
                f.points += own > against ? 3 : own == against ? 1 : 0;
                f.difference += own - against;
                f.goals += own;
                f.wins += own > against ? 1 : 0;
            }
        }
        return out;
    }

    // What a criterion counts for a team; more is better.
    int value(Criterion c, int slot, const Figures& f) const {
        switch (c) {
            case Criterion::Points:
            case Criterion::HeadToHeadPoints:
                return f.points;
            case Criterion::GoalDifference:
            case Criterion::HeadToHeadGoalDifference:
                return f.difference;
            case Criterion::Goals:
            case Criterion::HeadToHeadGoals:
                return f.goals;
            case Criterion::Wins:
                return f.wins;
            case Criterion::Slot:
                return -slot;
            case Criterion::FixedOrder:
                return fanPlace_[slot] >= 0 ? -fanPlace_[slot] : -group_.fixedPlace[slot];
            case Criterion::ReapplyHeadToHead:
                break;
        }
        return 0;
    }

    // The teams in tiers by the criteria taken together, the first deciding before the next.
    Tiers tiersBy(const Teams& level, const std::vector<Criterion>& criteria,
                  const std::array<Figures, 4>& figures) const {
        std::array<std::vector<int>, 4> key;
        for (int slot : level) {
            for (Criterion c : criteria) key[slot].push_back(value(c, slot, figures[slot]));
        }
        Teams sorted = level;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](int a, int b) { return key[a] > key[b]; });
        Tiers out;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (i == 0 || key[sorted[i]] != key[sorted[i - 1]]) out.emplace_back();
            out.back().push_back(sorted[i]);
        }
        return out;
    }

    const GroupWindow& window_;
    const GroupRules& group_;
    const std::vector<Criterion>& list_;
    std::array<Figures, 4> overall_{};

public:
    std::array<bool, 4> levelAtFixedOrder_{};
    std::array<int, 4> fanPlace_{-1, -1, -1, -1};  // in the fan's order, where it ranks
};

}  // namespace

std::array<int, 4> rankedPlaces(const GroupWindow& window, const GroupRules& group,
                                const std::vector<Criterion>& tieBreak, const std::string& fanOrder,
                                std::array<bool, 4>& level) {
    Ranking ranking(window, group, tieBreak);
    Tiers tiers = ranking.order({0, 1, 2, 3}, 0);
    level = ranking.levelAtFixedOrder_;
    // The fan's order counts where its names are exactly the level teams'.
    std::vector<std::string> names;
    for (std::size_t from = 0, end = 0; from < fanOrder.size(); from = end + 1) {
        end = std::min(fanOrder.find('\n', from), fanOrder.size());
        names.push_back(fanOrder.substr(from, end - from));
    }
    std::array<int, 4> fanPlace{-1, -1, -1, -1};
    std::size_t named = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const auto at = std::find(names.begin(), names.end(), group.teams[slot].name);
        if (at == names.end()) continue;
        fanPlace[slot] = static_cast<int>(at - names.begin());
        named += level[slot] ? 1 : 0;
        if (!level[slot]) named = 99;  // names a team the results place
    }
    const auto levelCount = static_cast<std::size_t>(std::count(level.begin(), level.end(), true));
    if (levelCount > 0 && named == levelCount && names.size() == levelCount) {
        Ranking settled(window, group, tieBreak);
        settled.fanPlace_ = fanPlace;
        tiers = settled.order({0, 1, 2, 3}, 0);
        level = {};
    }
    std::array<int, 4> places{};
    int ahead = 0;
    for (const Teams& tier : tiers) {
        for (int slot : tier) places[slot] = ahead + 1;
        ahead += static_cast<int>(tier.size());
    }
    return places;
}

std::string placeNumber(const std::string& label) {
    return label.substr(0, label.find('*'));
}

}  // namespace vexo::model
