// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/knockout/knockout_stage.h"

#include <gtest/gtest.h>

#include "core/app/euro2000_names.h"
#include "tests/support/recording_ui.h"

namespace vexo {
namespace {

using test::boxTarget;
using test::RecordingUi;
using test::saveTarget;

class KnockoutStageTest : public ::testing::Test {
protected:
    std::int16_t showFlag = kTrue;
    RecordingUi ui;
    KnockoutStage quarter{euro2000(), e2000::Quarter, showFlag, ui};

    FieldRef lastFocus() const { return ui.focusMoves().back(); }
    static FieldRef q(int box) { return boxTarget(e2000::Quarter, box); }
};

TEST_F(KnockoutStageTest, PenaltyBoxesStartDisabled) {
    for (int b = 0; b < quarter.boxCount(); ++b) EXPECT_EQ(quarter.box(b).enabled, b % 4 < 2) << b;
    EXPECT_EQ(quarter.boxCount(), 16);
    EXPECT_EQ(KnockoutStage(euro2000(), e2000::Semi, showFlag, ui).boxCount(), 8);
    EXPECT_EQ(KnockoutStage(euro2000(), e2000::Final, showFlag, ui).boxCount(), 4);
}

TEST_F(KnockoutStageTest, TypingWalksScorePartnerNextMatchThenSave) {
    struct Step {
        int box;
        const char* text;
        FieldRef focus;
    };
    const Step steps[] = {
        {0, "2", q(1)},
        {1, "1", q(4)},  // decided: next match
        {4, "1", q(5)},
        {5, "1", q(6)},  // level: penalties open
        {6, "5", q(7)},
        {7, "5", q(6)},
        {7, "4", q(8)},  // equal penalties go back
        {8, "0", q(9)},
        {9, "3", q(12)},
        {12, "1", q(13)},
        {13, "0", saveTarget(e2000::Quarter)},
        // Corrections walk the same: a first box levelling the score still leads to its partner.
        {0, "1", q(1)},
        {1, "0", q(4)},
    };
    for (const Step& s : steps) {
        quarter.setBox(s.box, s.text);
        EXPECT_EQ(lastFocus(), s.focus) << s.box << " " << s.text;
    }
    EXPECT_TRUE(quarter.box(6).enabled && quarter.box(7).enabled);
    EXPECT_TRUE(quarter.box(2).enabled);  // 1:1 for a moment
    EXPECT_FALSE(quarter.box(10).enabled);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(KnockoutStageTest, InvalidTextWarnsStaysAndTheRuleGoesOn) {
    for (const char* bad : {"10", "a", " 1", "1 "}) {
        RecordingUi ui2;
        KnockoutStage k(euro2000(), e2000::Quarter, showFlag, ui2);
        k.setBox(0, "2");
        k.setBox(1, bad);
        EXPECT_EQ(ui2.messages(), std::vector<std::string>{"Incorrect data input"});
        EXPECT_EQ(k.box(1).text, bad);
        EXPECT_EQ(ui2.events.back().focus, boxTarget(e2000::Quarter, 4)) << bad;
    }
}

TEST_F(KnockoutStageTest, EqualInvalidTextsOpenThePenalties) {
    quarter.setBox(0, "x");
    quarter.setBox(1, "x");
    EXPECT_EQ(ui.messages().size(), 2u);
    EXPECT_TRUE(quarter.box(2).enabled);
    EXPECT_EQ(lastFocus(), q(2));
}

TEST_F(KnockoutStageTest, PenaltiesStayOpenWithTheirTextsOnceTheScoreIsDecided) {
    quarter.setBox(0, "2");
    quarter.setBox(1, "2");
    quarter.setBox(2, "4");
    quarter.setBox(1, "1");
    EXPECT_TRUE(quarter.box(2).enabled && quarter.box(3).enabled);
    EXPECT_EQ(quarter.box(2).text, "4");
}

TEST_F(KnockoutStageTest, SmallerMovesOfTheFocus) {
    quarter.setBox(1, "3");  // first box empty: back to it, not on to another match
    EXPECT_EQ(lastFocus(), q(0));
    quarter.setBox(0, "1");  // partner holds another digit: focus stays in the pair
    EXPECT_EQ(lastFocus(), q(1));
    ui.clear();
    quarter.setBox(0, "");  // deleting returns the focus to the box, nothing else
    EXPECT_EQ(ui.focusMoves(), std::vector{q(0)});
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(quarter.box(2).enabled);
    quarter.setBox(4, "2");
    quarter.setBox(5, "2");
    quarter.setBox(7, "3");  // the other shoot-out box empty: there, not on
    EXPECT_EQ(lastFocus(), q(6));
}

TEST_F(KnockoutStageTest, HiddenWindowMovesNoFocusAndEnablesNothing) {
    showFlag = kFalse;
    quarter.setBox(0, "1");
    quarter.setBox(1, "1");
    quarter.setBox(2, "4");
    quarter.setBox(3, "b");
    EXPECT_TRUE(ui.focusMoves().empty());
    EXPECT_FALSE(quarter.box(2).enabled);
    EXPECT_EQ(quarter.box(2).text, "4");
    EXPECT_EQ(ui.messages().size(), 1u);
}

TEST_F(KnockoutStageTest, NoFocusIsAskedForADisabledBox) {
    quarter.setBox(2, "3");  // penalty loaded while shown, pair still closed
    quarter.setBox(3, "");
    EXPECT_TRUE(ui.focusMoves().empty());
}

TEST_F(KnockoutStageTest, TheLastMatchOfEveryWindowEndsOnSave) {
    for (StageId id : {e2000::Quarter, e2000::Semi, e2000::Final}) {
        RecordingUi ui2;
        KnockoutStage k(euro2000(), id, showFlag, ui2);
        const int last = k.boxCount() - 4;
        k.setBox(last, "1");
        k.setBox(last + 1, "0");
        EXPECT_EQ(ui2.focusMoves().back(), saveTarget(id));
    }
}

TEST_F(KnockoutStageTest, DecidingAMatch) {
    showFlag = kFalse;
    const struct {
        std::string s0, s1, p0, p1;
        int winner;
    } cases[] = {
        {"2", "1", "", "", 0},
        {"0", "3", "9", "0", 1},  // the score decides, penalties ignored
        {"2", "", "", "", 0},
        {"0", "", "", "", -1},  // an empty box counts 0
        {"1", "1", "5", "4", 0},
        {"1", "1", "4", "5", 1},
        {"1", "1", "4", "4", -1},
        {"1", "1", "", "", -1},
        {"", "", "", "", -1},
        {"3a", "2", "", "", 0},
        {"a3", "2", "", "", 1},  // "3a" counts 3, "a3" counts 0
        {"1", "1", "", "2", 1},
        // Digits compare exactly, by size, however many there are.
        {"4999999999", "1000000000", "", "", 0},
        {std::string(400, '9'), std::string(401, '9'), "", "", 1},
        {std::string(401, '9'), std::string(400, '9'), "", "", 0},
        {"12345678901234567", "12345678901234568", "", "", 1},
        {"1", "1", "12345678901234568", "12345678901234567", 0},
        {std::string(32766, '9') + "8", std::string(32767, '9'), "", "", 1},
        {"0007", "7", "2", "1", 0},  // leading zeros aside: level, penalties decide
        {"-12", "-3", "", "", 1},
        {"-0", "+0", "1", "", 0},   // no sign on zero
        {" 1 2", "11", "", "", 0},  // blanks are skipped anywhere
    };
    for (const auto& c : cases) {
        RecordingUi ui2;
        KnockoutStage k(euro2000(), e2000::Final, showFlag, ui2);
        k.setBox(0, c.s0);
        k.setBox(1, c.s1);
        k.setBox(2, c.p0);
        k.setBox(3, c.p1);
        EXPECT_EQ(k.winnerSlot(0), c.winner) << c.s0 << ":" << c.s1 << " " << c.p0 << ":" << c.p1;
    }
}

}  // namespace
}  // namespace vexo
