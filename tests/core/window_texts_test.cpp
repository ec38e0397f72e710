// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/window_texts.h"

#include <gtest/gtest.h>

#include "core/app/euro2000_names.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/temp_folder.h"

namespace vexo {
namespace {

TEST(WindowTextsTest, OnlyAChampionshipOtherThan2000NamesItselfInItsCaptions) {
    const Tournament wc2014 = test::shippedTournament("wc2014");
    const Tournament euro2016 = test::shippedTournament("euro2016");
    struct Case {
        const Tournament& tournament;
        int stage;
        const char* caption;
    };
    const Case cases[] = {
        {euro2000(), indexOf(e2000::GroupA), "Группа A"},
        {euro2000(), indexOf(e2000::GroupB), "Групп B"},
        {euro2000(), indexOf(e2000::Final), "Финал"},
        {wc2014, 0, "Группа A · ЧМ 2014"},
        {wc2014, 8, "1/8 Финала · ЧМ 2014"},
        {wc2014, 11, "Матч за 3-е место · ЧМ 2014"},
        {euro2016, 7, "1/4 Финала · ЕВРО 2016"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stageCaption(c.tournament, stageAtIndex(c.stage)), c.caption) << c.caption;
    }
    EXPECT_EQ(helpCaption(euro2000()), "Help");
    EXPECT_EQ(helpCaption(wc2014), "Help · ЧМ 2014");
}

// The number stands beside every match of a round whose winners or losers later slots name by
// number, and nowhere else: not in a round the bracket names otherwise, nor in the last ones.
TEST(WindowTextsTest, MatchesShowTheirNumbersWhereLaterLabelsNameThem) {
    const Tournament wc2014 = test::shippedTournament("wc2014");
    const Tournament euro2016 = test::shippedTournament("euro2016");
    const Tournament euro2004 = test::shippedTournament("euro2004");
    struct Case {
        const Tournament& tournament;
        int stage, match;
        const char* text;
    };
    const Case cases[] = {
        {wc2014, 8, 0, "Матч 49"},   {wc2014, 8, 7, "Матч 56"},   {wc2014, 9, 0, "Матч 57"},
        {wc2014, 10, 1, "Матч 62"},  {wc2014, 11, 0, ""},         {wc2014, 12, 0, ""},
        {euro2016, 6, 0, "Матч 37"}, {euro2016, 8, 1, "Матч 50"}, {euro2016, 9, 0, ""},
        {euro2004, 4, 0, ""},        {euro2004, 5, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchNumberText(c.tournament, stageAtIndex(c.stage), c.match), c.text)
            << c.tournament.id() << " stage " << c.stage << " match " << c.match;
    }
    for (const StageId stage : euro2000().stageIds()) {
        if (euro2000().isGroup(stage)) continue;
        for (int m = 0; m < euro2000().round(stage).matchCount; ++m)
            EXPECT_EQ(matchNumberText(euro2000(), stage, m), "");
    }
    // The seed label the number explains.
    EXPECT_EQ(wc2014.seedLabel(stageAtIndex(9), 0), "49");
    EXPECT_EQ(wc2014.seedLabel(stageAtIndex(11), 0), "Пр. 61");
}

class ChampionLineTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    test::RecordingUi ui;

    static void play(Championship& core, const char* s0, const char* s1, const char* p0 = "",
                     const char* p1 = "") {
        const StageId final = core.tournament().finalStage();
        const char* texts[] = {s0, s1, p0, p1};
        for (int i = 0; i < KnockoutStage::kBoxesPerMatch; ++i) core.setBox(final, i, texts[i]);
    }
    static void seat(Championship& core, const char* upper, const char* lower) {
        KnockoutStage& final = core.knockout(core.tournament().finalStage());
        final.setSlot(0, {upper, "de"});
        final.setSlot(1, {lower, "ar"});
    }
};

TEST_F(ChampionLineTest, TheFinalNamesItsChampionOnceDecided) {
    const Tournament wc2014 = test::shippedTournament("wc2014");
    Championship core{ui,    dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem(),
                      wc2014};
    EXPECT_EQ(championLine(core), "");
    play(core, "1", "0");
    EXPECT_EQ(championLine(core), "") << "a score without both finalists decides nothing";
    seat(core, "Германия", "Аргентина");
    EXPECT_EQ(championLine(core), "Чемпион: Германия");
    play(core, "1", "1");
    EXPECT_EQ(championLine(core), "") << "a level score without penalties";
    play(core, "1", "1", "3", "4");
    EXPECT_EQ(championLine(core), "Чемпион: Аргентина");
    EXPECT_TRUE(namesChampion(wc2014));
}

TEST_F(ChampionLineTest, The2000FinalNamesNone) {
    Championship core{ui, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem()};
    seat(core, "Франция", "Италия");
    play(core, "2", "1");
    EXPECT_EQ(core.knockout(e2000::Final).winnerSlot(0), 0);
    EXPECT_EQ(championLine(core), "");
    EXPECT_FALSE(namesChampion(euro2000()));
}

}  // namespace
}  // namespace vexo
