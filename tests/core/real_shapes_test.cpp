// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/championship.h"
#include "core/group/thirds.h"
#include "core/journal/journal.h"
#include "tests/support/expect_published_table.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/played_euro2016.h"
#include "tests/support/played_euro2020.h"
#include "tests/support/played_euro2024.h"
#include "tests/support/played_wc1998.h"
#include "tests/support/played_wc2002.h"
#include "tests/support/played_wc2006.h"
#include "tests/support/played_wc2010.h"
#include "tests/support/played_wc2014.h"
#include "tests/support/played_wc2018.h"
#include "tests/support/played_wc2022.h"
#include "tests/support/played_wc2026.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_tournament.h"

namespace vexo {
namespace {

// The real results of a championship of six or eight groups and a round of 16, loaded from its
// files, give its published tables, its best thirds and every round.
class RealShape : public ::testing::TestWithParam<const test::ChampionshipPlayedRounds*> {};

TEST_P(RealShape, ResultsGiveTheRealTablesThirdsAndRounds) {
    const test::ChampionshipPlayedRounds& played = *GetParam();
    const std::string id = played.id;
    const Tournament tournament = test::shippedTournament(id);
    ASSERT_EQ(tournament.groupCount(), static_cast<int>(played.groups.size()));
    ASSERT_EQ(tournament.roundCount(), static_cast<int>(played.rounds.size()));
    test::RecordingUi ui;
    Championship app{ui,
                     std::string(VEXO_EXAMPLES_ROOT) + id + "/",
                     systemRegistry(),
                     systemStarter(),
                     systemFileSystem(),
                     tournament};
    app.clickLoadAll();
    app.seedThrough(tournament.finalStage());
    EXPECT_TRUE(ui.messages().empty());

    std::vector<const GroupStage*> groups;
    for (int g = 0; g < tournament.groupCount(); ++g) {
        const GroupStage& group = app.group(tournament.groupStage(g));
        groups.push_back(&group);
        test::expectPublishedTable(group, played.groups[static_cast<std::size_t>(g)]);
    }
    std::vector<std::string> bestThirds;
    const std::vector<ThirdPlaced> ranked = rankThirds(tournament.thirds(), groups);
    for (int i = 0; i < tournament.thirds().count; ++i) {
        const ThirdPlaced& third = ranked.at(static_cast<std::size_t>(i));
        bestThirds.push_back(groups[static_cast<std::size_t>(third.group)]->nameA(third.slot));
    }
    EXPECT_EQ(bestThirds,
              std::vector<std::string>(played.bestThirds.begin(), played.bestThirds.end()));

    for (int r = 0; r < tournament.roundCount(); ++r) {
        const test::RoundPlayed& round = played.rounds[static_cast<std::size_t>(r)];
        SCOPED_TRACE(round.id);
        const KnockoutStage& k = app.knockout(tournament.roundStage(r));
        std::vector<std::string> names;
        for (int slot = 0; slot < k.slotCount(); ++slot) names.push_back(k.slot(slot).name);
        EXPECT_EQ(names, std::vector<std::string>(round.slots.begin(), round.slots.end()));
    }
    const KnockoutStage& final = app.knockout(tournament.finalStage());
    ASSERT_GE(final.winnerSlot(0), 0);
    EXPECT_EQ(final.slot(final.winnerSlot(0)).name, played.champion);
}

INSTANTIATE_TEST_SUITE_P(Played, RealShape,
                         ::testing::Values(&test::kEuro2016, &test::kEuro2020, &test::kEuro2024,
                                           &test::kWorldCup1998, &test::kWorldCup2002,
                                           &test::kWorldCup2006, &test::kWorldCup2010,
                                           &test::kWorldCup2014, &test::kWorldCup2018,
                                           &test::kWorldCup2022, &test::kWorldCup2026),
                         [](const auto& info) { return std::string(info.param->id); });

// The stages follow the description: groups, then rounds; the window names are unique, the
// third-place match's taken from its round.
TEST(RealShape, StagesAndWindowsComeFromTheDescription) {
    const Tournament euro = test::shippedTournament("euro2016");
    const Tournament cup = test::shippedTournament("wc2014");
    EXPECT_EQ(euro.stageCount(), 10);
    EXPECT_EQ(cup.stageCount(), 13);
    std::vector<std::string> windows;
    for (const StageFacts& facts : cup.stages()) windows.push_back(facts.windowName);
    EXPECT_EQ(windows, (std::vector<std::string>{"frmG_A", "frmG_B", "frmG_C", "frmG_D", "frmG_E",
                                                 "frmG_F", "frmG_G", "frmG_H", "frmG_18", "frmG_14",
                                                 "frmG_12", "frmG_3", "frmG_1"}));
    EXPECT_EQ(cup.stage(cup.finalStage()).lineCount, 4);
    EXPECT_EQ(cup.stage(cup.roundStage(0)).lineCount, 32);
    EXPECT_EQ(indexOf(cup.finalStage()), 12);
    EXPECT_EQ(euro.thirds().count, 4);
    EXPECT_EQ(cup.thirds().count, 0);
}

// The main window drives thirteen stages as it drives seven: one shows at a time, the dialogs
// keep windows of their own, and the journal gives back what the last stage held.
TEST(RealShape, ThirteenStagesShowSaveAndComeBack) {
    const Tournament cup = test::shippedTournament("wc2014");
    const test::TempFolder data, state;
    test::FixedClock clock;
    const StageId last = cup.finalStage();
    {
        test::RecordingUi ui;
        Journal journal(systemFileSystem(), state.prefix(), clock);
        Championship app{ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem(),
                         cup};
        app.keepJournal(&journal);
        const auto onlyShowing = [&](int shown) {  // a stage's index; -1: none
            for (StageId other : cup.stageIds()) {
                EXPECT_EQ(app.windowVisible(windowOf(other)), indexOf(other) == shown)
                    << indexOf(other);
            }
        };
        onlyShowing(-1);
        EXPECT_TRUE(app.windowVisible(WindowId::Main));
        for (StageId stage : cup.stageIds()) {
            app.clickTab(stage);
            for (StageId other : cup.stageIds()) {
                EXPECT_EQ(app.windowVisible(windowOf(other)), other == stage) << indexOf(other);
                EXPECT_EQ(app.showFlag(other), other == stage ? kTrue : kFalse);
                EXPECT_EQ(app.tabPressed(other), other == stage);
            }
        }
        app.clickHelp();
        onlyShowing(indexOf(last));
        EXPECT_TRUE(app.windowVisible(WindowId::Help));
        EXPECT_FALSE(app.windowVisible(WindowId::About));
        EXPECT_TRUE(app.windowVisible(windowOf(last)));
        app.setBox(last, 3, "4");
        app.setBox(stageAtIndex(6), 0, "1");  // group G, the seventh stage
        app.clickStageSave(stageAtIndex(6));
        EXPECT_TRUE(ui.messages().empty());
        app.closeMainWindow();
        EXPECT_FALSE(app.windowExists(windowOf(last)));
        EXPECT_FALSE(app.windowExists(WindowId::Help));
        EXPECT_FALSE(app.mainWindowOpen());
    }
    test::RecordingUi ui;
    Journal journal(systemFileSystem(), state.prefix(), clock);
    Championship app{ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem(), cup};
    app.keepJournal(&journal);
    ASSERT_EQ(app.journalFindings().unsaved.size(), 1U);
    EXPECT_EQ(app.journalFindings().unsaved[0].stage, last);
    app.restoreJournal();
    EXPECT_EQ(app.boxText(last, 3), "4");
    EXPECT_EQ(app.boxText(stageAtIndex(6), 0), "");
    app.clickStageLoad(stageAtIndex(6));
    EXPECT_EQ(app.boxText(stageAtIndex(6), 0), "1");
}

// Places the scores could not decide, decided by fair play: the file's fixed order stands for
// it. Turned round, the fixed order turns the places round.
struct FixedOrderCase {
    const char* id;
    int group;
    const char* second;  // by fair play, ahead of
    const char* third;
};

class FixedOrderDecides : public ::testing::TestWithParam<FixedOrderCase> {};

TEST_P(FixedOrderDecides, WhatFairPlayDecided) {
    const FixedOrderCase& c = GetParam();
    const std::string text = std::string(test::shippedDescription(c.id).text);
    const std::string ahead = std::string("\"") + c.second + "\"",
                      behind = std::string("\"") + c.third + "\"";
    const std::size_t order = text.find("\"fixed_order\": [");
    ASSERT_NE(order, std::string::npos);
    std::string swapped = text;
    const std::size_t a = swapped.find(ahead, order), b = swapped.find(behind, order);
    ASSERT_LT(a, b);
    swapped.replace(b, behind.size(), ahead);
    swapped.replace(a, ahead.size(), behind);
    const auto secondPlaced = [&](const std::string& description) {
        const std::string file = std::string(c.id) + ".json";
        const Tournament t =
            std::get<Tournament>(Tournament::build(test::testDescription(description, file), file));
        test::RecordingUi ui;
        Championship app{ui,
                         std::string(VEXO_EXAMPLES_ROOT) + c.id + "/",
                         systemRegistry(),
                         systemStarter(),
                         systemFileSystem(),
                         t};
        app.clickLoadAll();
        const GroupStage& group = app.group(t.groupStage(c.group));
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            if (group.standing(slot).texts().place == "2") return group.nameA(slot);
        }
        return std::string();
    };
    EXPECT_EQ(secondPlaced(text), c.second);
    EXPECT_EQ(secondPlaced(swapped), c.third);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FixedOrderDecides,
                         ::testing::Values(FixedOrderCase{"wc2018", 7, "Япония", "Сенегал"},
                                           FixedOrderCase{"euro2024", 2, "Дания", "Словения"}),
                         [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace vexo
