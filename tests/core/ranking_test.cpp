// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/group/ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vexo {
namespace {

using C = Criterion;

// A group's figures worked out from its matches, three points a win.
GroupRankingInput played(const std::vector<PlayedMatch>& matches,
                         std::array<int, kGroupTeams> fixedRank = {0, 1, 2, 3}) {
    GroupRankingInput input{{}, matches, fixedRank, {}};
    for (const PlayedMatch& m : matches) {
        TeamFigures& a = input.figures[static_cast<std::size_t>(m.first)];
        TeamFigures& b = input.figures[static_cast<std::size_t>(m.second)];
        a.goalsFor += m.goalsFirst;
        a.goalsAgainst += m.goalsSecond;
        b.goalsFor += m.goalsSecond;
        b.goalsAgainst += m.goalsFirst;
        if (m.goalsFirst == m.goalsSecond) {
            ++a.points;
            ++b.points;
        } else {
            TeamFigures& winner = m.goalsFirst > m.goalsSecond ? a : b;
            winner.points += 3;
            ++winner.wins;
        }
    }
    return input;
}

const std::vector<C> k2000 = {C::Points, C::GoalDifference, C::Goals, C::Slot};
const std::vector<C> kHeadToHead = {
    C::Points,          C::HeadToHeadPoints, C::HeadToHeadGoalDifference,
    C::HeadToHeadGoals, C::GoalDifference,   C::Goals,
    C::FixedOrder};
const std::vector<C> kReapplied = {
    C::Points,          C::HeadToHeadPoints,  C::HeadToHeadGoalDifference,
    C::HeadToHeadGoals, C::ReapplyHeadToHead, C::GoalDifference,
    C::Goals,           C::FixedOrder};
const std::vector<C> kWorldCup = {
    C::Points,           C::GoalDifference,           C::Goals,
    C::HeadToHeadPoints, C::HeadToHeadGoalDifference, C::HeadToHeadGoals,
    C::FixedOrder};

// Three teams level on points: 0 beat 1 2:1, 2 beat 0 2:1, 1 beat 2 1:0; among them 0 has scored
// most, 1 and 2 stay level, and 1 beat 2. Against team 3, team 2 did best.
const std::vector<PlayedMatch> kThreeLevel = {{0, 1, 2, 1}, {2, 0, 2, 1}, {1, 2, 1, 0},
                                              {0, 3, 1, 0}, {1, 3, 1, 0}, {2, 3, 3, 0}};

struct RankCase {
    const char* name;
    GroupRankingInput input;
    std::vector<C> criteria;
    std::array<int, kGroupTeams> places;  // by slot
};

TEST(RankGroup, EachCriterionDecidesWhereItsTurnComes) {
    const std::vector<RankCase> cases = {
        {"no match played: the slots", played({}), k2000, {1, 2, 3, 4}},
        {"no match played: the fixed order", played({}, {3, 2, 1, 0}), kHeadToHead, {4, 3, 2, 1}},
        {"points", played({{3, 0, 1, 0}, {2, 1, 1, 1}}), k2000, {4, 2, 3, 1}},
        // 0 and 1 both beat 2 and 3; 1 by more.
        {"goal difference",
         played({{0, 2, 1, 0}, {0, 3, 1, 0}, {1, 2, 3, 0}, {1, 3, 1, 0}}),
         k2000,
         {2, 1, 4, 3}},
        // The same difference, 1 scored more.
        {"goals",
         played({{0, 2, 1, 0}, {0, 3, 1, 0}, {1, 2, 3, 2}, {1, 3, 1, 0}}),
         k2000,
         {2, 1, 3, 4}},
        // Within a group two teams level on points never differ by wins alone (the criterion
        // serves the ranking of teams across groups): here it leads the list.
        {"wins",
         played({{0, 1, 0, 0}, {1, 2, 1, 0}, {3, 0, 0, 0}}),
         {C::Wins, C::Slot},
         {2, 1, 3, 4}},
        // 0 and 1 level on points, 0 with the better difference, but 1 beat 0.
        {"head-to-head points before the difference",
         played({{1, 0, 1, 0}, {0, 2, 5, 0}, {1, 3, 0, 0}, {0, 3, 0, 0}, {2, 1, 1, 0}}),
         kHeadToHead,
         {2, 1, 3, 4}},
        {"the difference before head-to-head, as at World Cups",
         played({{1, 0, 1, 0}, {0, 2, 5, 0}, {1, 3, 0, 0}, {0, 3, 0, 0}, {2, 1, 1, 0}}),
         kWorldCup,
         {1, 2, 3, 4}},
        // Euro 2004 group C: Sweden 0, Bulgaria 1, Denmark 2, Italy 3. All three draws among
        // the first three; head-to-head goals 3, 2 and 1 decide.
        {"head-to-head goals among three",
         played(
             {{2, 3, 0, 0}, {0, 1, 5, 0}, {1, 2, 0, 2}, {3, 0, 1, 1}, {0, 2, 2, 2}, {3, 1, 2, 1}}),
         kHeadToHead,
         {1, 4, 2, 3}},
        {"teams still level go to the overall difference",
         played(kThreeLevel),
         kHeadToHead,
         {1, 3, 2, 4}},
        {"teams still level meet again among themselves",
         played(kThreeLevel),
         kReapplied,
         {1, 2, 3, 4}},
        {"the 2000 rule knows no head-to-head", played(kThreeLevel), k2000, {2, 3, 1, 4}},
    };
    for (const RankCase& c : cases) {
        EXPECT_EQ(rankGroup(c.input, c.criteria).place, c.places) << c.name;
    }
}

}  // namespace
}  // namespace vexo
