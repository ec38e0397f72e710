// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"

namespace vexo {
namespace {

using Kind = FieldRef::Kind;

// A fan at the keyboard: every digit goes into the box that has the focus and replaces its text,
// which the program selected when it put the focus there. A digit on a button does nothing.
class Fan {
public:
    Fan(Championship& app, test::RecordingUi& ui) : app_(app), ui_(ui) {}

    // The stage's tab: its window shows, with the focus in its first box.
    void openStage(StageId stage) {
        app_.clickTab(stage);
        follow();
    }
    // A double click into a box: the focus there, its text selected.
    void selectBox(StageId stage, int box) { focus_ = {stage, Kind::ScoreBox, box}; }
    void type(const std::string& digits) {
        for (const char digit : digits) {
            if (focus_.kind == Kind::ScoreBox) {
                const std::string text(1, digit);
                // As the window forwards it: a digit over the same digit is typed, not changed.
                if (app_.boxText(focus_.stage, focus_.index) == text) {
                    app_.retypeBox(focus_.stage, focus_.index);
                } else {
                    app_.setBox(focus_.stage, focus_.index, text);
                }
            }
            follow();
        }
    }
    const FieldRef& focus() const { return focus_; }

private:
    void follow() {
        for (; seen_ < ui_.events.size(); ++seen_) {
            const test::RecordingUi::Event& e = ui_.events[seen_];
            if (e.kind == test::RecordingUi::Event::Kind::Focus) focus_ = e.focus;
        }
    }

    Championship& app_;
    test::RecordingUi& ui_;
    FieldRef focus_{};
    std::size_t seen_ = 0;
};

// The 2014 World Cup with its real results loaded, and a fan correcting them.
class CorrectionsTest : public ::testing::Test {
protected:
    CorrectionsTest() { app.clickLoadAll(); }

    // Every box of every stage, by stage and box.
    std::map<std::pair<int, int>, std::string> allBoxes() {
        std::map<std::pair<int, int>, std::string> out;
        for (const StageId stage : tournament.stageIds()) {
            for (int b = 0; b < app.boxCount(stage); ++b)
                out[{indexOf(stage), b}] = app.boxText(stage, b);
        }
        return out;
    }
    // The digit after the one a box holds, so that typing it changes the box.
    std::string another(StageId stage, int box) {
        const std::string text = app.boxText(stage, box);
        return std::string(1, static_cast<char>('0' + (text.empty() ? 0 : text[0] - '0' + 1) % 10));
    }

    const Tournament tournament = test::shippedTournament("wc2014");
    test::RecordingUi ui;
    Championship app{ui,
                     std::string(VEXO_EXAMPLES_ROOT) + "wc2014/",
                     systemRegistry(),
                     systemStarter(),
                     systemFileSystem(),
                     tournament};
    Fan fan{app, ui};
};

// Бразилия–Хорватия 3:1 corrected to 2:0 leaves Мексика–Камерун 1:0 as it was.
TEST_F(CorrectionsTest, ACorrectedGroupScoreLeavesTheNextMatchAlone) {
    fan.openStage(e2000::GroupA);
    fan.type("2");
    EXPECT_EQ(fan.focus(), test::boxTarget(e2000::GroupA, 1));
    fan.type("0");
    const GroupStage& a = app.group(e2000::GroupA);
    EXPECT_EQ(a.lebA(0), "2:0");
    EXPECT_EQ(a.Text0(1), "1");
    EXPECT_EQ(a.lebA(1), "1:0");
    ASSERT_EQ(a.nameA(2), "Мексика");
    EXPECT_EQ(a.standing(2).texts().points, "7");
    EXPECT_EQ(fan.focus(), test::boxTarget(e2000::GroupA, 2));
    EXPECT_TRUE(ui.messages().empty());
}

// Бразилия–Хорватия 3:1 corrected to 3:0: the "3" typed over itself still leads on to Хорватия's
// score, where the "0" goes.
TEST_F(CorrectionsTest, ADigitTypedOverItselfLeadsOnAsAnother) {
    fan.openStage(e2000::GroupA);
    fan.type("30");
    const GroupStage& a = app.group(e2000::GroupA);
    EXPECT_EQ(a.lebA(0), "3:0");
    EXPECT_EQ(a.Text0(1), "1");
    EXPECT_EQ(fan.focus(), test::boxTarget(e2000::GroupA, 2));
    const StageId round = tournament.roundStage(0);
    fan.openStage(round);
    fan.type("11");  // Бразилия–Чили 1:1 (3:2 on penalties) typed again: on to the shoot-out
    EXPECT_EQ(fan.focus(), test::boxTarget(round, KnockoutStage::penaltyBox(0, 0)));
    fan.type("34");
    const KnockoutStage& k = app.knockout(round);
    EXPECT_EQ(k.box(KnockoutStage::penaltyBox(0, 1)).text, "4");
    EXPECT_EQ(fan.focus(), test::boxTarget(round, KnockoutStage::scoreBox(1, 0)));
    EXPECT_TRUE(ui.messages().empty());
}

// Two digits typed over any played row change that row only, and the focus goes on to the
// next row, or to Save after the last.
TEST_F(CorrectionsTest, TwoDigitsOverAnyPlayedRowChangeThatRowOnly) {
    for (int g = 0; g < tournament.groupCount(); ++g) {
        const StageId stage = tournament.groupStage(g);
        fan.openStage(stage);
        for (int row = 0; row < kGroupRows; ++row) {
            SCOPED_TRACE(std::string(tournament.stage(stage).title) + ", row " +
                         std::to_string(row));
            auto expected = allBoxes();
            const std::string first = another(stage, 2 * row);
            const std::string second = another(stage, 2 * row + 1);
            expected[{indexOf(stage), 2 * row}] = first;
            expected[{indexOf(stage), 2 * row + 1}] = second;
            fan.selectBox(stage, 2 * row);
            fan.type(first + second);
            EXPECT_EQ(allBoxes(), expected);
            EXPECT_EQ(fan.focus(), row == kGroupRows - 1 ? test::saveTarget(stage)
                                                         : test::boxTarget(stage, 2 * row + 2));
        }
    }
    EXPECT_TRUE(ui.messages().empty());
}

// Колумбия–Уругвай 2:0 corrected to 0:1: the first digit levels the score, yet the second still
// goes to Уругвай's score, not to a shoot-out box.
TEST_F(CorrectionsTest, AFirstDigitThatLevelsTheScoreLeavesTheFocusOnThePartner) {
    const StageId round = tournament.roundStage(0);
    fan.openStage(round);
    fan.selectBox(round, KnockoutStage::scoreBox(1, 0));
    fan.type("0");
    EXPECT_EQ(fan.focus(), test::boxTarget(round, KnockoutStage::scoreBox(1, 1)));
    EXPECT_TRUE(app.knockout(round).box(KnockoutStage::penaltyBox(1, 0)).enabled);
    fan.type("1");
    const KnockoutStage& k = app.knockout(round);
    EXPECT_EQ(k.box(KnockoutStage::scoreBox(1, 1)).text, "1");
    EXPECT_EQ(k.box(KnockoutStage::penaltyBox(1, 0)).text, "");
    EXPECT_EQ(fan.focus(), test::boxTarget(round, KnockoutStage::scoreBox(2, 0)));
}

// Over every played knockout match: the score, the partner's score, the shoot-out when level,
// then the next match; nothing of another match changes.
TEST_F(CorrectionsTest, AKnockoutCorrectionChangesThatMatchOnly) {
    for (int r = 0; r < tournament.roundCount(); ++r) {
        const StageId stage = tournament.roundStage(r);
        fan.openStage(stage);
        const int matches = app.knockout(stage).matchCount();
        for (int m = 0; m < matches; ++m) {
            SCOPED_TRACE(std::string(tournament.stage(stage).title) + ", match " +
                         std::to_string(m));
            auto expected = allBoxes();
            std::string typed;
            const auto retype = [&](int box) {
                const std::string digit = another(stage, box);
                expected[{indexOf(stage), box}] = digit;
                typed += digit;
            };
            retype(KnockoutStage::scoreBox(m, 0));
            retype(KnockoutStage::scoreBox(m, 1));
            if (typed[0] == typed[1]) {
                retype(KnockoutStage::penaltyBox(m, 0));
                retype(KnockoutStage::penaltyBox(m, 1));
            }
            fan.selectBox(stage, KnockoutStage::scoreBox(m, 0));
            fan.type(typed);
            EXPECT_EQ(allBoxes(), expected);
            EXPECT_EQ(fan.focus(), m == matches - 1
                                       ? test::saveTarget(stage)
                                       : test::boxTarget(stage, KnockoutStage::scoreBox(m + 1, 0)));
        }
    }
    EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace vexo
