// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "tests/model/championship_rules.h"
#include "tests/model/model.h"
#include "tests/model/text_rules.h"

// The score check of a group window, the recount of a team from its cross-table cells and the
// places of the four teams, as the rules of the group stage state them.
namespace vexo::model {

namespace {

// A cell: lebA(row) is 2*row, lebB(row) 2*row+1.
constexpr int A(int row) {
    return 2 * row;
}
constexpr int B(int row) {
    return 2 * row + 1;
}

}  // namespace

void Model::groupScoreCheck(StageId stage, int box) {
    GroupWindow& g = group(stage);
    const int row = box / 2;
    const int first = 2 * row, second = 2 * row + 1;
    const int partner = box == first ? second : first;
    const bool isShown = shown(stage);
    if (g.boxes[partner].empty()) {
        if (isShown) focus({stage, FieldRef::Kind::ScoreBox, partner});
        return;
    }
    const std::string goals = g.boxes[first];
    const std::string against = g.boxes[second];
    if (!isScore(goals)) {
        if (isShown) focus({stage, FieldRef::Kind::ScoreBox, first});
        message();
        return;
    }
    if (!isScore(against)) {
        if (isShown) focus({stage, FieldRef::Kind::ScoreBox, second});
        message();
        return;
    }
    g.cells[A(row)] = goals + ":" + against;
    g.cells[B(row)] = against + ":" + goals;
    const GroupRules& rules = rules_.groups[indexOf(stage)];
    const int p = rules.first[row], q = rules.second[row];
    recountTeam(g, stage, p < q ? p : q);
    recountTeam(g, stage, p < q ? q : p);
    if (!isShown) return;
    // The first-named team's box always leads to the other's, played row or not; the row's
    // second box leads on to the next row.
    if (box == first) {
        focus({stage, FieldRef::Kind::ScoreBox, second});
    } else if (row == 5) {
        focus({stage, FieldRef::Kind::SaveButton, 0});
    } else {
        focus({stage, FieldRef::Kind::ScoreBox, 2 * (row + 1)});
    }
}

void Model::recountTeam(GroupWindow& g, StageId stage, int slot) {
    int wins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
    for (int opponent = 0; opponent < 4; ++opponent) {
        if (opponent == slot) continue;
        const std::string& cell = g.cells[rules_.groups[indexOf(stage)].cellOf(slot, opponent)];
        if (cell.empty()) continue;  // not played
        const int own = cell.front() - '0';
        const int opp = cell.back() - '0';
        goalsFor += own;
        goalsAgainst += opp;
        if (own > opp) {
            ++wins;
        } else if (own == opp) {
            ++draws;
        } else {
            ++losses;
        }
    }
    StandingRow& r = g.standings[slot];
    r.lebV = std::to_string(wins);
    r.lebN = std::to_string(draws);
    r.lebP = std::to_string(losses);
    r.lebG = std::to_string(goalsFor) + " : " + std::to_string(goalsAgainst);
    r.lebO = std::to_string(3 * wins + draws);
    rank(g, stage);
}

// The places by the championship's tie-break list, from the figures the labels show; red are
// those a slot of the first knockout round names.
void Model::rank(GroupWindow& g, StageId stage) {
    std::array<bool, 4> level{};
    const std::array<int, 4> place = rankedPlaces(g, rules_.groups[indexOf(stage)], rules_.tieBreak,
                                                  orders_[indexOf(stage)], level);
    const std::vector<SlotFrom>& firstRound = rules_.rounds.front();
    for (int i = 0; i < 4; ++i) {
        const bool named =
            std::any_of(firstRound.begin(), firstRound.end(), [&](const SlotFrom& from) {
                return from.kind == SlotFrom::Kind::GroupPlace && from.from == indexOf(stage) &&
                       from.which == place[i];
            });
        // The sign beside a place the results cannot decide.
        g.standings[i].LebM = std::to_string(place[i]) + (level[i] ? "*" : "");
        g.standings[i].levelInGroup = level[i];
        g.standings[i].colour = named ? Colour::Red : Colour::Blue;
    }
    markBestThirds();
}

// A third place that goes through among the best thirds has a colour of its own; the others,
// and every third while a group has no places yet, stay blue.
void Model::markBestThirds() {
    if (rules_.thirdsRows.empty()) return;
    std::vector<const GroupWindow*> groups;
    for (int g = 0; g < rules_.groupCount(); ++g) {
        const auto& window = state_.groups[static_cast<std::size_t>(g)];
        groups.push_back(window ? &*window : nullptr);
    }
    const std::vector<int> through = thirdsColumns(groups, rules_);
    const std::vector<int> level = levelThirds(groups, rules_);
    for (int g = 0; g < rules_.groupCount(); ++g) {
        auto& window = state_.groups[static_cast<std::size_t>(g)];
        if (!window) continue;
        const bool goesOn = std::find(through.begin(), through.end(), g) != through.end();
        const bool levelThird = std::find(level.begin(), level.end(), g) != level.end();
        for (StandingRow& row : window->standings) {
            if (placeNumber(row.LebM) != "3") continue;
            row.colour = goesOn ? Colour::Third : Colour::Blue;
            row.LebM = std::string("3") + (row.levelInGroup || levelThird ? "*" : "");
        }
    }
}

}  // namespace vexo::model
