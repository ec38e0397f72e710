// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/championship.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/app/euro2000_names.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"

namespace vexo {
namespace {

using Kind = test::RecordingUi::Event::Kind;
using test::boxTarget;
using test::saveTarget;

class ChampionshipTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    test::RecordingUi ui;
    Championship app{ui, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem()};

    void expectOnlyShowing(StageId stage) {
        for (StageId s : euro2000().stageIds()) {
            EXPECT_EQ(app.showFlag(s), s == stage ? kTrue : kFalse) << indexOf(s);
            EXPECT_EQ(app.tabPressed(s), s == stage) << indexOf(s);
            EXPECT_EQ(app.windowVisible(windowOf(s)), s == stage) << indexOf(s);
        }
    }
    // Plays a group so that the given slots end first and second.
    void playGroup(StageId group, int winner, int runnerUp) {
        GroupStage& g = app.group(group);
        for (int row = 0; row < kGroupRows; ++row) {
            const Fixture& f = g.table().fixtures[row];
            const auto goals = [&](int slot) {
                return slot == winner ? "3" : slot == runnerUp ? "2" : "0";
            };
            g.setBox(2 * row, goals(f.first));
            g.setBox(2 * row + 1, goals(f.second));
        }
    }
    void playAllGroups() {
        playGroup(e2000::GroupA, 0, 3);  // Германия, Англия
        playGroup(e2000::GroupB, 3, 2);  // Италия, Турция
        playGroup(e2000::GroupC, 0, 2);  // Испания, Югославия
        playGroup(e2000::GroupD, 2, 0);  // Голландия, Франция
    }
    void play(StageId stage, int match, const char* s0, const char* s1, const char* p0 = "",
              const char* p1 = "") {
        KnockoutStage& k = app.knockout(stage);
        const char* texts[] = {s0, s1, p0, p1};
        for (int i = 0; i < 4; ++i) k.setBox(4 * match + i, texts[i]);
    }
    std::vector<std::string> names(StageId stage) {
        std::vector<std::string> out;
        KnockoutStage& k = app.knockout(stage);
        for (int s = 0; s < k.slotCount(); ++s) out.push_back(e2000::nameA14(k, s));
        return out;
    }
};

TEST_F(ChampionshipTest, StartsWithFlagsClearAndOnlyTheMainWindow) {
    for (StageId s : euro2000().stageIds()) {
        EXPECT_EQ(app.showFlag(s), kFalse);
        EXPECT_FALSE(app.tabPressed(s));
        EXPECT_FALSE(app.windowExists(windowOf(s)));
    }
    EXPECT_TRUE(app.windowVisible(WindowId::Main));
}

// A stage the championship lacks has no window, not one of the dialogs' places.
TEST_F(ChampionshipTest, AStageItLacksHasNoWindow) {
    for (const int index : {-1, 7, 8, 9, kMaxStages - 1}) {
        EXPECT_THROW((void)app.windowExists(windowOf(stageAtIndex(index))), std::out_of_range)
            << index;
    }
}

// The 2000 championship's names of the show flags name the flags of their own stages.
TEST_F(ChampionshipTest, EachTabRaisesTheShowFlagOfItsName) {
    using Named = std::int16_t& (*)(Championship&);
    const std::vector<std::pair<StageId, Named>> names = {
        {e2000::GroupA, &e2000::ShowA},   {e2000::GroupB, &e2000::ShowB},
        {e2000::GroupC, &e2000::ShowC},   {e2000::GroupD, &e2000::ShowD},
        {e2000::Quarter, &e2000::Show14}, {e2000::Semi, &e2000::Show12},
        {e2000::Final, &e2000::Show1}};
    for (const auto& [stage, named] : names) {
        app.clickTab(stage);
        for (const auto& [other, otherNamed] : names)
            EXPECT_EQ(otherNamed(app), other == stage ? kTrue : kFalse) << indexOf(stage);
    }
}

TEST_F(ChampionshipTest, GroupTabShowsOnlyItsWindowAndCreatesAllSeven) {
    app.clickTab(e2000::GroupA);
    expectOnlyShowing(e2000::GroupA);
    for (StageId s : euro2000().stageIds()) EXPECT_TRUE(app.windowExists(windowOf(s)));
    EXPECT_EQ(ui.windows(Kind::Show), std::vector{windowOf(e2000::GroupA)});

    app.clickTab(e2000::GroupA);  // the pressed tab again: same state
    expectOnlyShowing(e2000::GroupA);

    app.clickTab(e2000::GroupC);
    expectOnlyShowing(e2000::GroupC);
    EXPECT_EQ(ui.windows(Kind::Hide), std::vector{windowOf(e2000::GroupA)});
}

TEST_F(ChampionshipTest, SemiFinalTabSeedsWhileTheQuarterFinalsStillShow) {
    playAllGroups();
    app.clickTab(e2000::Quarter);
    play(e2000::Quarter, 1, "2", "0");
    ui.clear();
    app.clickTab(e2000::Semi);
    // The first event is the seeding's slot change; only then is the quarter-final hidden.
    ASSERT_FALSE(ui.fields.empty());
    EXPECT_EQ(ui.fields.front(), (FieldRef{e2000::Semi, FieldRef::Kind::Slot, 0}));
    EXPECT_EQ(ui.events.front().kind, Kind::Hide);
    expectOnlyShowing(e2000::Semi);
    EXPECT_EQ(e2000::nameA14(app.knockout(e2000::Semi), 0), "Италия");
}

TEST_F(ChampionshipTest, StageExitReleasesEverythingAndKeepsTheEntries) {
    app.clickTab(e2000::GroupB);
    app.group(e2000::GroupB).setBox(0, "4");
    app.clickStageExit(e2000::GroupB);
    for (StageId s : euro2000().stageIds()) {
        EXPECT_EQ(app.showFlag(s), kFalse);
        EXPECT_FALSE(app.tabPressed(s));
        EXPECT_FALSE(app.windowVisible(windowOf(s)));
    }
    app.clickTab(e2000::GroupB);
    EXPECT_EQ(app.group(e2000::GroupB).Text0(0), "4");
    expectOnlyShowing(e2000::GroupB);
}

// A click on a stage tab puts the focus in the stage's first box, unless its window already
// shows; the tab's shortcut always does.
TEST_F(ChampionshipTest, TabsAndShortcutsPutTheFocusInTheFirstBox) {
    app.clickTab(e2000::GroupB);
    EXPECT_EQ(ui.focusMoves(), std::vector<FieldRef>{boxTarget(e2000::GroupB, 0)});
    EXPECT_EQ(ui.events.back().kind, Kind::Focus);  // after the window shows
    ui.clear();
    app.clickTab(e2000::GroupB);
    EXPECT_TRUE(ui.focusMoves().empty());
    app.tabShortcut(e2000::GroupB);
    EXPECT_EQ(ui.focusMoves(), std::vector<FieldRef>{boxTarget(e2000::GroupB, 0)});
    ui.clear();
    app.tabShortcut(e2000::Final);
    EXPECT_EQ(ui.focusMoves(), std::vector<FieldRef>{boxTarget(e2000::Final, 0)});
    expectOnlyShowing(e2000::Final);
}

// A message belongs to the window whose field raised it while that window shows; a stage
// loaded or saved while hidden tells the main window, and so does Save All.
TEST_F(ChampionshipTest, EveryMessageNamesItsOwnerWindow) {
    dir.write("VexoRezA.txt", "x\r\n1\r\n");
    dir.write("VexoRe14.txt", "y\r\n");
    app.clickTab(e2000::GroupA);
    app.clickStageLoad(e2000::GroupA);
    e2000::Load14(app);
    app.clickTab(e2000::Quarter);
    app.group(e2000::GroupA).setBox(0, "z");  // the row is checked again, hidden
    app.knockout(e2000::Quarter).setBox(1, "w");
    std::vector<WindowId> owners = ui.windows(Kind::Message);
    EXPECT_EQ(owners, (std::vector<WindowId>{windowOf(e2000::GroupA), WindowId::Main,
                                             WindowId::Main, windowOf(e2000::Quarter)}));
    ui.clear();
    app.clickSysInfo();
    EXPECT_EQ(ui.windows(Kind::Message), std::vector<WindowId>{WindowId::About});
}

TEST_F(ChampionshipTest, ExitClosesEveryWindowInOrder) {
    app.clickTab(e2000::Final);
    app.clickHelp();
    app.clickAbout();
    ui.clear();
    app.clickExit();
    EXPECT_EQ(
        ui.windows(Kind::Close),
        (std::vector{windowOf(e2000::GroupA), windowOf(e2000::GroupB), windowOf(e2000::GroupC),
                     windowOf(e2000::GroupD), windowOf(e2000::Quarter), windowOf(e2000::Semi),
                     windowOf(e2000::Final), WindowId::Help, WindowId::About, WindowId::Main}));
    EXPECT_FALSE(app.mainWindowOpen());
}

TEST_F(ChampionshipTest, CloseBoxClosesOnlyWindowsThatExist) {
    app.clickHelp();
    app.closeMainWindow();
    EXPECT_EQ(ui.windows(Kind::Close), (std::vector{WindowId::Help, WindowId::Main}));
    app.closeMainWindow();
    EXPECT_EQ(ui.windows(Kind::Close).size(), 2u);
}

TEST_F(ChampionshipTest, HelpAndAboutAreSingleAndReopenAfterClosing) {
    app.clickHelp();
    app.clickHelp();
    EXPECT_EQ(ui.windows(Kind::Show), (std::vector{WindowId::Help, WindowId::Help}));
    EXPECT_TRUE(app.windowExists(WindowId::Help));
    app.dialogClosed(WindowId::Help);
    EXPECT_FALSE(app.windowExists(WindowId::Help));
}

TEST_F(ChampionshipTest, QuarterFinalsAreSeededFromTheGroupPlaces) {
    EXPECT_EQ(names(e2000::Quarter), std::vector<std::string>(8));  // no results: no teams
    playGroup(e2000::GroupA, 0, 3);
    e2000::Open14(app);
    EXPECT_EQ(names(e2000::Quarter),
              (std::vector<std::string>{"", "Германия", "", "Англия", "", "", "", ""}));
    EXPECT_EQ(e2000::imgA(app.knockout(e2000::Quarter), 1), "de");
    playAllGroups();
    e2000::Open14(app);
    e2000::Open14(app);
    const std::vector<std::string> seeded = {"Турция",    "Германия",  "Италия",  "Англия",
                                             "Югославия", "Голландия", "Испания", "Франция"};
    EXPECT_EQ(names(e2000::Quarter), seeded);
    // Places move: the slots follow, the typed scores stay.
    play(e2000::Quarter, 0, "1", "0");
    playGroup(e2000::GroupA, 3, 0);
    e2000::Open14(app);
    EXPECT_EQ(names(e2000::Quarter)[1], "Англия");
    EXPECT_EQ(names(e2000::Quarter)[3], "Германия");
    EXPECT_EQ(app.knockout(e2000::Quarter).box(0).text, "1");
}

TEST_F(ChampionshipTest, FinalTabCarriesTheWholeBracketWithNoOtherWindowOpenedBefore) {
    playAllGroups();  // uses the group models only, no window was shown
    // Quarter-finals entered into a hidden window, as a load does.
    play(e2000::Quarter, 0, "0", "1");            // Германия
    play(e2000::Quarter, 1, "1", "1", "5", "4");  // Италия on penalties
    play(e2000::Quarter, 2, "2", "0");            // Югославия
    play(e2000::Quarter, 3, "1", "2");            // Франция
    play(e2000::Semi, 0, "2", "1");               // Италия
    play(e2000::Semi, 1, "0", "0", "3", "4");     // Франция
    app.clickTab(e2000::Final);
    EXPECT_EQ(names(e2000::Semi),
              (std::vector<std::string>{"Италия", "Югославия", "Германия", "Франция"}));
    EXPECT_EQ(names(e2000::Final), (std::vector<std::string>{"Италия", "Франция"}));
    EXPECT_EQ(e2000::imgA(app.knockout(e2000::Final), 1), "fr");
    expectOnlyShowing(e2000::Final);
}

TEST_F(ChampionshipTest, AnUndecidedMatchKeepsTheLastWinner) {
    playAllGroups();
    play(e2000::Quarter, 1, "2", "0");
    e2000::Open12(app);
    EXPECT_EQ(names(e2000::Semi)[0], "Италия");
    play(e2000::Quarter, 1, "0", "2");
    e2000::Open12(app);
    EXPECT_EQ(names(e2000::Semi)[0], "Англия");
    play(e2000::Quarter, 1, "2", "2");
    e2000::Open12(app);
    EXPECT_EQ(names(e2000::Semi)[0], "Англия");
}

}  // namespace
}  // namespace vexo
