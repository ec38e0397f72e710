// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/group_tables.h"
#include "tests/model/model.h"
#include "tests/model/text_rules.h"

// The score check of a group window, the recount of a team from its cross-table cells and the
// ranking of the four teams, as the rules of the group stage state them.
namespace vexo::model {

namespace {

struct Pair {
    int first, second;  // slots of the first-named and the second-named team
};

// Fixture rows of groups A and D, and of groups B and C.
constexpr Pair kFixturesAD[6] = {{0, 1}, {2, 3}, {1, 2}, {3, 0}, {2, 0}, {3, 1}};
constexpr Pair kFixturesBC[6] = {{0, 1}, {2, 3}, {3, 0}, {1, 2}, {2, 0}, {3, 1}};

// A cell: lebA(row) is 2*row, lebB(row) 2*row+1; -1 on the diagonal.
constexpr int A(int row) {
    return 2 * row;
}
constexpr int B(int row) {
    return 2 * row + 1;
}
// The cells of each slot's cross-table row, against slot 0, 1, 2 and 3.
constexpr int kCellsAD[4][4] = {
    {-1, A(0), B(4), B(3)},
    {B(0), -1, A(2), B(5)},
    {A(4), B(2), -1, A(1)},
    {A(3), A(5), B(1), -1},
};
constexpr int kCellsBC[4][4] = {
    {-1, A(0), B(4), B(2)},
    {B(0), -1, A(3), B(5)},
    {A(4), B(3), -1, A(1)},
    {A(2), A(5), B(1), -1},
};

bool pairsLikeAD(StageId stage) {
    return stage == StageId::GroupA || stage == StageId::GroupD;
}

// Decimal digits of a label, blanks left out.
int readFigure(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

int cellOf(StageId stage, int slot, int opponent) {
    return pairsLikeAD(stage) ? kCellsAD[slot][opponent] : kCellsBC[slot][opponent];
}
int firstSlot(StageId stage, int row) {
    return pairsLikeAD(stage) ? kFixturesAD[row].first : kFixturesBC[row].first;
}
int secondSlot(StageId stage, int row) {
    return pairsLikeAD(stage) ? kFixturesAD[row].second : kFixturesBC[row].second;
}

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
    const int p = firstSlot(stage, row), q = secondSlot(stage, row);
    recountTeam(g, stage, p < q ? p : q);
    recountTeam(g, stage, p < q ? q : p);
    if (!isShown) return;
    if (row == 5) {
        focus({stage, FieldRef::Kind::SaveButton, 0});
    } else {
        focus({stage, FieldRef::Kind::ScoreBox, 2 * (row + 1)});
    }
}

void Model::recountTeam(GroupWindow& g, StageId stage, int slot) {
    int wins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
    for (int opponent = 0; opponent < 4; ++opponent) {
        if (opponent == slot) continue;
        const std::string& cell = g.cells[cellOf(stage, slot, opponent)];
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
    rank(g);
}

// Reads every team's figures back from its labels, as the window ranks them.
void Model::rank(GroupWindow& g) {
    int points[4], goalsFor[4], difference[4], place[4];
    for (int i = 0; i < 4; ++i) {
        const std::string& goals = g.standings[i].lebG;
        place[i] = 4;
        points[i] = readFigure(g.standings[i].lebO);
        goalsFor[i] = readFigure(goals.substr(0, 2));
        difference[i] = goalsFor[i] - readFigure(goals.substr(goals.size() - 2));
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            bool jAhead = points[j] > points[i];
            if (points[j] == points[i]) {
                jAhead = difference[j] > difference[i] ||
                         (difference[j] == difference[i] && goalsFor[j] > goalsFor[i]);
            }
            --place[jAhead ? j : i];
        }
    }
    for (int i = 0; i < 4; ++i) {
        g.standings[i].LebM = std::to_string(place[i]);
        g.standings[i].colour = place[i] <= 2 ? Colour::Red : Colour::Blue;
    }
}

}  // namespace vexo::model
