// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/group/group_stage.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/app/euro2000_names.h"
#include "tests/support/recording_ui.h"

namespace vexo {
namespace {

using test::boxTarget;
using test::RecordingUi;
using test::saveTarget;

class GroupStageTest : public ::testing::Test {
protected:
    std::int16_t showFlag = kTrue;
    RecordingUi ui;
    GroupStage a{euro2000(), e2000::GroupA, showFlag, ui};
    GroupStage b{euro2000(), e2000::GroupB, showFlag, ui};

    // Types a whole row's two boxes.
    static void play(GroupStage& g, int row, const char* first, const char* second) {
        g.setBox(2 * row, first);
        g.setBox(2 * row + 1, second);
    }
    static std::vector<std::string> places(const GroupStage& g) {
        std::vector<std::string> out;
        for (int s = 0; s < kGroupTeams; ++s) out.push_back(g.standing(s).texts().place);
        return out;
    }
};

// The second pass corrects played rows: the walk is the same.
TEST_F(GroupStageTest, TypingWalksTheFocusRowByRowAndEndsOnSave) {
    for (const auto& [first, second] : {std::pair{"1", "0"}, std::pair{"2", "3"}}) {
        ui.clear();
        std::vector<FieldRef> expected;
        for (int row = 0; row < kGroupRows; ++row) {
            a.setBox(2 * row, first);
            a.setBox(2 * row + 1, second);
            expected.push_back(boxTarget(e2000::GroupA, 2 * row + 1));
            expected.push_back(row == 5 ? saveTarget(e2000::GroupA)
                                        : boxTarget(e2000::GroupA, 2 * row + 2));
        }
        EXPECT_EQ(ui.focusMoves(), expected) << first << second;
        EXPECT_TRUE(ui.messages().empty());
    }
}

// The readers (seeding, thirds, poster) take the numbers; the labels show the same numbers.
TEST_F(GroupStageTest, AnAcceptedRowKeepsItsGoalsAndThePlacesAsNumbers) {
    EXPECT_FALSE(a.cellGoals(0).has_value());
    EXPECT_EQ(a.standing(0).place, 0);
    play(a, 0, "2", "1");
    a.setBox(0, "x");  // refused: the result stays
    ASSERT_TRUE(a.cellGoals(0) && a.cellGoals(1));
    EXPECT_EQ(a.cellGoals(0)->own, 2);
    EXPECT_EQ(a.cellGoals(0)->against, 1);
    EXPECT_EQ(a.cellGoals(1)->own, 1);
    EXPECT_EQ(a.cellGoals(1)->against, 2);
    EXPECT_EQ(a.lebA(0), "2:1");
    const CellPlace winner = a.cellPlace(0);
    EXPECT_EQ(a.standing(winner.row).place, 1);
    EXPECT_EQ(a.standing(winner.column).place, 4);
    for (int s = 0; s < kGroupTeams; ++s) {
        const StandingRow& row = a.standing(s);
        EXPECT_EQ(row.texts().place, std::to_string(row.place)) << s;
        EXPECT_EQ(row.texts().goals, std::to_string(row.figures.goalsFor) + " : " +
                                         std::to_string(row.figures.goalsAgainst))
            << s;
    }
}

TEST_F(GroupStageTest, FirstDigitOnlyMovesTheFocusToThePartner) {
    a.setBox(0, "2");
    EXPECT_EQ(ui.focusMoves(), std::vector{boxTarget(e2000::GroupA, 1)});
    EXPECT_EQ(a.lebA(0), "");
    EXPECT_EQ(a.standing(0).texts().points, "0");
    EXPECT_EQ(a.standing(0).texts().place, "");

    a.setBox(1, "1");
    EXPECT_EQ(a.lebA(0), "2:1");
    EXPECT_EQ(a.lebB(0), "1:2");
    EXPECT_EQ(ui.focusMoves().back(), boxTarget(e2000::GroupA, 2));
}

// The row's first box always leads to its second, also when it completes the row.
TEST_F(GroupStageTest, SecondBoxTypedFirstSendsTheFocusBackAndOn) {
    a.setBox(7, "1");
    a.setBox(6, "0");
    EXPECT_EQ(ui.focusMoves(),
              (std::vector{boxTarget(e2000::GroupA, 6), boxTarget(e2000::GroupA, 7)}));
    EXPECT_EQ(a.lebA(3), "0:1");
    EXPECT_EQ(a.lebB(3), "1:0");
}

TEST_F(GroupStageTest, InvalidTextRaisesOneMessageAndKeepsTheCells) {
    for (const char* bad : {"10", "x", " 3", "03", "3 ", "-1", "\xD9\xA3"}) {
        RecordingUi ui2;
        GroupStage g(euro2000(), e2000::GroupA, showFlag, ui2);
        g.setBox(0, "2");
        g.setBox(1, bad);
        EXPECT_EQ(ui2.messages(), std::vector<std::string>{"Incorrect data input"}) << bad;
        EXPECT_EQ(g.Text1(0), bad);
        EXPECT_EQ(g.lebA(0), "") << bad;
        // The focus moves to the bad box before the message shows.
        ASSERT_GE(ui2.events.size(), 2u);
        EXPECT_EQ(ui2.events[ui2.events.size() - 2].focus, boxTarget(e2000::GroupA, 1));
    }
}

TEST_F(GroupStageTest, FirstNamedBoxIsCheckedFirst) {
    a.setBox(0, "x");
    EXPECT_TRUE(ui.messages().empty());  // partner still empty: no check
    a.setBox(1, "y");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.focusMoves().back(), boxTarget(e2000::GroupA, 0));
}

TEST_F(GroupStageTest, EmptyingAPlayedRowWarnsOnceAndKeepsItsResult) {
    play(a, 2, "1", "1");
    ui.clear();
    a.setBox(4, "");
    a.setBox(5, "");
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(a.lebA(2), "1:1");
    EXPECT_EQ(a.standing(1).texts().draws, "1");
}

// The first result changes every standings row (figures and places, each row rewritten several
// times on the way): each changed field is told once. Emptying a box and typing the same digit
// again changes no cell and no standing, so none is told.
TEST_F(GroupStageTest, ADigitNotifiesEachChangedFieldOnce) {
    const auto field = [](FieldRef::Kind kind, int index) {
        return FieldRef{e2000::GroupA, kind, index};
    };
    using Kind = FieldRef::Kind;
    a.setBox(0, "2");
    EXPECT_EQ(ui.fields, std::vector{field(Kind::ScoreBox, 0)});
    ui.clear();
    a.setBox(1, "1");
    EXPECT_EQ(ui.fields,
              (std::vector{field(Kind::ScoreBox, 1), field(Kind::Cell, 0), field(Kind::Cell, 1),
                           field(Kind::Standing, 0), field(Kind::Standing, 1),
                           field(Kind::Standing, 2), field(Kind::Standing, 3)}));
    ui.clear();
    a.setBox(1, "");
    a.setBox(1, "1");
    EXPECT_EQ(ui.fields, (std::vector{field(Kind::ScoreBox, 1), field(Kind::ScoreBox, 1)}));
}

TEST_F(GroupStageTest, HiddenWindowNeverMovesTheFocusButStillWarns) {
    showFlag = kFalse;
    play(a, 0, "2", "1");
    play(a, 1, "2", "z");
    EXPECT_TRUE(ui.focusMoves().empty());
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(a.lebA(0), "2:1");
}

TEST_F(GroupStageTest, ADrawWritesTheSameTextIntoBothCells) {
    play(a, 1, "3", "3");
    EXPECT_EQ(a.lebA(1), "3:3");
    EXPECT_EQ(a.lebB(1), "3:3");
}

TEST_F(GroupStageTest, CellsOfEachSlotFollowTheFixtures) {
    // Rows are slots, columns opponents; lebA(r) is cell 2r, lebB(r) is 2r+1.
    const int aAndD[4][4] = {{-1, 0, 9, 7}, {1, -1, 4, 11}, {8, 5, -1, 2}, {6, 10, 3, -1}};
    const int bAndC[4][4] = {{-1, 0, 9, 5}, {1, -1, 6, 11}, {8, 7, -1, 2}, {4, 10, 3, -1}};
    for (StageId id : {e2000::GroupA, e2000::GroupB, e2000::GroupC, e2000::GroupD}) {
        GroupStage g(euro2000(), id, showFlag, ui);
        const auto& expected = (id == e2000::GroupA || id == e2000::GroupD) ? aAndD : bAndC;
        for (int s = 0; s < 4; ++s) {
            for (int o = 0; o < 4; ++o) {
                if (s == o) continue;
                EXPECT_EQ(g.cellOf(s, o), expected[s][o]) << indexOf(id) << s << o;
            }
        }
    }
}

TEST_F(GroupStageTest, RowTwoPairsDifferentSlotsInGroupsAAndB) {
    play(a, 2, "2", "0");
    EXPECT_EQ(a.lebA(2), a.cell(a.cellOf(1, 2)));
    play(b, 2, "2", "0");
    EXPECT_EQ(b.cell(b.cellOf(3, 0)), "2:0");
    EXPECT_EQ(b.cell(b.cellOf(0, 3)), "0:2");
}

struct RankingCase {
    const char* name;
    StageId group;
    std::vector<std::pair<const char*, const char*>> rows;  // played in row order
    std::vector<std::string> goals, points, placeTexts;

    friend void PrintTo(const RankingCase& c, std::ostream* os) { *os << c.name; }
};

class RankingTest : public ::testing::TestWithParam<RankingCase> {};

TEST_P(RankingTest, StandingsAndPlaces) {
    const RankingCase& c = GetParam();
    std::int16_t flag = kFalse;
    RecordingUi ui;
    GroupStage g(euro2000(), c.group, flag, ui);
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
        g.setBox(static_cast<int>(2 * r), c.rows[r].first);
        g.setBox(static_cast<int>(2 * r + 1), c.rows[r].second);
    }
    for (int s = 0; s < kGroupTeams; ++s) {
        EXPECT_EQ(g.standing(s).texts().goals, c.goals[s]) << s;
        EXPECT_EQ(g.standing(s).texts().points, c.points[s]) << s;
        EXPECT_EQ(g.standing(s).texts().place, c.placeTexts[s]) << s;
        const int place = std::stoi(c.placeTexts[s]);
        EXPECT_EQ(g.standing(s).placeColour, place <= 2 ? PlaceColour::Red : PlaceColour::Blue);
    }
    EXPECT_TRUE(ui.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankingTest,
    ::testing::Values(RankingCase{"unplayed_ranks_above_a_loser",
                                  e2000::GroupA,
                                  {{"2", "1"}},
                                  {"2 : 1", "1 : 2", "0 : 0", "0 : 0"},
                                  {"3", "0", "0", "0"},
                                  {"1", "4", "2", "3"}},
                      RankingCase{"goalless_draw_counts",
                                  e2000::GroupA,
                                  {{"0", "0"}},
                                  {"0 : 0", "0 : 0", "0 : 0", "0 : 0"},
                                  {"1", "1", "0", "0"},
                                  {"1", "2", "3", "4"}},
                      RankingCase{"complete_tie_goes_to_the_lower_slot",
                                  e2000::GroupA,
                                  {{"", ""}, {"1", "1"}},
                                  {"0 : 0", "0 : 0", "1 : 1", "1 : 1"},
                                  {"0", "0", "1", "1"},
                                  {"3", "4", "1", "2"}},
                      RankingCase{"goals_for_settle_equal_difference",
                                  e2000::GroupA,
                                  {{"3", "1"}, {"4", "2"}},
                                  {"3 : 1", "1 : 3", "4 : 2", "2 : 4"},
                                  {"3", "0", "3", "0"},
                                  {"2", "4", "1", "3"}},
                      RankingCase{
                          "two_digit_totals_read_back",
                          e2000::GroupA,
                          {{"9", "8"}, {"1", "1"}, {"9", "0"}, {"7", "9"}, {"5", "5"}, {"9", "9"}},
                          {"23 : 20", "26 : 18", "6 : 15", "17 : 19"},
                          {"7", "4", "2", "2"},
                          {"1", "2", "4", "3"}},
                      RankingCase{"group_b_row_two_is_slot_three_against_zero",
                                  e2000::GroupB,
                                  {{"", ""}, {"", ""}, {"1", "1"}},
                                  {"1 : 1", "0 : 0", "0 : 0", "1 : 1"},
                                  {"1", "0", "0", "1"},
                                  {"1", "3", "4", "2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupStageTest, AChangedScoreReplacesTheOldOne) {
    play(a, 0, "2", "1");
    a.setBox(0, "1");
    EXPECT_EQ(a.standing(0).texts().wins, "0");
    EXPECT_EQ(a.standing(0).texts().draws, "1");
    EXPECT_EQ(a.standing(0).texts().goals, "1 : 1");
    EXPECT_EQ(a.standing(1).texts().losses, "0");
    EXPECT_EQ(a.standing(1).texts().points, "1");
}

TEST_F(GroupStageTest, RowOrSlotOutOfRangeWarnsAndChangesNothing) {
    a.RecalcMatch(6);
    a.RecalcMatch(-1);
    a.RecalcTeam(4);
    EXPECT_EQ(ui.messages().size(), 3u);
    EXPECT_EQ(a.standing(0).texts().place, "");
    EXPECT_TRUE(ui.fields.empty());
}

TEST_F(GroupStageTest, SettingTheSameTextRunsNothing) {
    a.setBox(0, "2");
    ui.clear();
    a.setBox(0, "2");
    a.setBox(2, "");
    EXPECT_TRUE(ui.events.empty());
    EXPECT_TRUE(ui.fields.empty());
}

}  // namespace
}  // namespace vexo
