// SPDX-License-Identifier: GPL-3.0-or-later
// Places the results cannot decide: marked until the fan settles them, the fan's order ranking
// the level teams, kept beside the results files and in the journal, and giving way as soon as
// the results separate the teams. The three real cases of the shipped championships.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/championship.h"
#include "core/app/poster_facts.h"
#include "core/group/level_order.h"
#include "core/group/ranking.h"
#include "core/journal/backups.h"
#include "core/journal/journal.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/temp_folder.h"

namespace vexo {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kJapan = "Япония";
constexpr const char* kSenegal = "Сенегал";
constexpr const char* kDenmark = "Дания";
constexpr const char* kSlovenia = "Словения";
constexpr const char* kNetherlands = "Голландия";
constexpr const char* kGeorgia = "Грузия";

std::vector<std::string> exampleLines(const std::string& id, const std::string& file) {
    std::ifstream in(std::string(VEXO_EXAMPLES_ROOT) + id + "/" + file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// One start of the program on a championship, with its data folder and, if given, a journal.
struct Start {
    Start(const Tournament& t, const test::TempFolder& data, Journal* journal = nullptr)
        : tournament(t),
          app(ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem(), t) {
        if (journal) app.keepJournal(journal);
    }

    // The group's real results typed box by box, as they were played.
    void typeGroup(int g) {
        const StageId stage = tournament.groupStage(g);
        const std::vector<std::string> lines =
            exampleLines(tournament.id(), tournament.stage(stage).fileName);
        for (std::size_t box = 0; box < lines.size(); ++box)
            app.setBox(stage, static_cast<int>(box), lines[box]);
    }
    void typeGroups() {
        for (int g = 0; g < tournament.groupCount(); ++g) typeGroup(g);
    }
    const GroupStage& group(int g) { return app.group(tournament.groupStage(g)); }
    int slotOf(int g, const std::string& name) {
        for (int slot = 0; slot < kGroupTeams; ++slot)
            if (group(g).nameA(slot) == name) return slot;
        throw std::runtime_error("no " + name);
    }
    // The place cell and the end of the screen reader's sentence of a team.
    std::string place(int g, const std::string& name) {
        return group(g).standing(slotOf(g, name)).texts().place;
    }
    std::string words(int g, const std::string& name) {
        return group(g).standing(slotOf(g, name)).texts().placeWords;
    }

    const Tournament& tournament;
    test::RecordingUi ui;
    Championship app;
};

struct RealCase {
    const char* id;
    int group;          // whose places are shown
    bool thirds;        // the level teams are thirds of different groups
    int otherGroup;     // the second level team's group (the same for a group's case)
    const char* ahead;  // by the fixed order (the real order)
    const char* behind;
    const char* aheadPlace;  // the place cells, marked
    const char* behindPlace;
    int marks;  // places marked in the whole championship
};

class RealLevelCases : public ::testing::TestWithParam<RealCase> {
protected:
    LevelSet set(const Start& run) const {
        const RealCase& c = GetParam();
        return c.thirds ? LevelSet::ofThirds()
                        : LevelSet::ofGroup(run.tournament.groupStage(c.group));
    }
    test::TempFolder data;
};

// Typed as they happened, the places are marked and the fixed order gives the real one; the
// fan's order ranks them instead, and the real order unmarks them.
TEST_P(RealLevelCases, MarkedUntilTheFanSettlesThem) {
    const RealCase& c = GetParam();
    const Tournament t = test::shippedTournament(c.id);
    Start run(t, data);
    run.typeGroups();
    EXPECT_EQ(run.place(c.group, c.ahead), c.aheadPlace);
    EXPECT_EQ(run.place(c.otherGroup, c.behind), c.behindPlace);
    const std::string unsettled = ", место не определено результатами матчей";
    const std::string words = run.words(c.group, c.ahead);
    ASSERT_GE(words.size(), unsettled.size());
    EXPECT_EQ(words.substr(words.size() - unsettled.size()), unsettled);
    // No other place of the championship is marked (Euro 2024 has both cases).
    int marked = 0;
    for (int g = 0; g < t.groupCount(); ++g)
        for (int slot = 0; slot < kGroupTeams; ++slot)
            marked += run.group(g).standing(slot).undecided;
    EXPECT_EQ(marked, c.marks);
    EXPECT_EQ(run.app.levelDraft(set(run)).names(), (Names{c.ahead, c.behind}));

    // The fan turns them round: the order ranks them, and nothing is marked.
    run.ui.levelMoves = std::vector<int>{1};
    run.app.clickLevelTeams(set(run));
    ASSERT_EQ(run.ui.levelShown.size(), 1u);
    EXPECT_EQ(run.ui.levelShown[0].second, (Names{c.ahead, c.behind}));
    EXPECT_EQ(run.app.levelOrder(set(run)), (Names{c.behind, c.ahead}));
    const std::string aheadNumber(c.aheadPlace, 1), behindNumber(c.behindPlace, 1);
    EXPECT_EQ(run.place(c.group, c.ahead), c.thirds ? "3" : behindNumber);
    EXPECT_EQ(run.place(c.otherGroup, c.behind), c.thirds ? "3" : aheadNumber);
    EXPECT_EQ(run.app.levelDraft(set(run)).names(), (Names{c.behind, c.ahead}));

    // The real order: the places as published, unmarked.
    run.app.settleLevel(set(run), {c.ahead, c.behind});
    EXPECT_EQ(run.place(c.group, c.ahead), aheadNumber);
    EXPECT_EQ(run.place(c.otherGroup, c.behind), behindNumber);
    EXPECT_EQ(run.words(c.group, c.ahead).find("не определено"), std::string::npos);

    // In the group window of a level third, "Level teams" is the thirds'.
    run.ui.levelMoves.reset();
    if (c.thirds) {
        run.ui.levelShown.clear();
        run.app.clickLevelTeams(LevelSet::ofGroup(t.groupStage(c.group)));
        ASSERT_EQ(run.ui.levelShown.size(), 1u);
        EXPECT_EQ(run.ui.levelShown[0].second, (Names{c.ahead, c.behind}));
    }

    // Escape leaves it as it was.
    run.ui.levelMoves.reset();
    run.app.clickLevelTeams(set(run));
    EXPECT_EQ(run.app.levelOrder(set(run)), (Names{c.ahead, c.behind}));
}

// The order is saved beside the results and comes back with Load, and with Load All.
TEST_P(RealLevelCases, TheOrderTravelsWithItsStage) {
    const RealCase& c = GetParam();
    const Tournament t = test::shippedTournament(c.id);
    const std::string file = c.thirds ? std::string(kThirdsOrderFileName)
                                      : levelOrderFileName(t.stage(t.groupStage(c.group)).fileName);
    {
        Start run(t, data);
        run.typeGroups();
        run.app.settleLevel(set(run), {c.behind, c.ahead});
        if (c.thirds) {
            run.app.clickSaveAll();
        } else {
            run.app.clickStageSave(t.groupStage(c.group));
        }
        EXPECT_TRUE(run.ui.messages().empty());
    }
    EXPECT_EQ(data.read(file), std::string(c.behind) + "\r\n" + c.ahead + "\r\n");
    if (!c.thirds) {
        Start again(t, data);
        again.typeGroups();
        again.app.clickStageLoad(t.groupStage(c.group));
        EXPECT_EQ(again.app.levelOrder(set(again)), (Names{c.behind, c.ahead}));
        EXPECT_EQ(again.place(c.otherGroup, c.behind), std::string(c.aheadPlace, 1));
    }
    Start all(t, data);
    all.app.clickLoadAll();
    EXPECT_EQ(all.app.levelOrder(set(all)), (Names{c.behind, c.ahead}));
    EXPECT_EQ(all.place(c.group, c.ahead), c.thirds ? "3" : std::string(c.behindPlace, 1));
    EXPECT_TRUE(all.ui.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, RealLevelCases,
    ::testing::Values(RealCase{"wc2018", 7, false, 7, kJapan, kSenegal, "2*", "3*", 2},
                      RealCase{"euro2024", 2, false, 2, kDenmark, kSlovenia, "2*", "3*", 4},
                      RealCase{"euro2024", 3, true, 5, kNetherlands, kGeorgia, "3*", "3*", 4}),
    [](const auto& info) {
        return std::string(info.param.id) + (info.param.thirds ? "_thirds" : "_group");
    });

// A save that replaces an order keeps the old one in the backups, as a results file's, which
// lists it and gives it back.
TEST(LevelTeams, AReplacedOrderIsBackedUp) {
    const Tournament t = test::shippedTournament("wc2018");
    test::TempFolder data, state;
    test::FixedClock clock;
    Backups backups(systemFileSystem(), state.prefix(), clock, t);
    Start run(t, data);
    run.app.keepBackups(&backups);
    run.typeGroup(7);
    const StageId h = t.groupStage(7);
    const std::string file = levelOrderFileName(t.stage(h).fileName);
    run.app.settleLevel(LevelSet::ofGroup(h), {kSenegal, kJapan});
    run.app.clickStageSave(h);
    clock.time += 60;
    run.app.settleLevel(LevelSet::ofGroup(h), {kJapan, kSenegal});
    run.app.clickStageSave(h);
    EXPECT_TRUE(run.ui.messages().empty());
    std::vector<Backups::Entry> entries;
    ASSERT_FALSE(backups.list(entries));
    std::vector<Backups::Entry> orders;
    for (const Backups::Entry& e : entries)
        if (e.levelOrder()) orders.push_back(e);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].file, file);
    EXPECT_EQ(state.read("backups/" + orders[0].name),
              std::string(kSenegal) + "\r\n" + kJapan + "\r\n");
    const Backups::Restored restored = backups.restore(orders[0].name, data.prefix());
    EXPECT_FALSE(restored.refusal);
    EXPECT_EQ(data.read(file), std::string(kSenegal) + "\r\n" + kJapan + "\r\n");
}

// A later score that separates the teams ends the order's effect, and its mark with it; the
// same teams level again are ranked by it again.
TEST(LevelTeams, ResultsThatSeparateTheTeamsWin) {
    const Tournament t = test::shippedTournament("wc2018");
    test::TempFolder data;
    Start run(t, data);
    run.typeGroup(7);
    const StageId h = t.groupStage(7);
    run.app.settleLevel(LevelSet::ofGroup(h), {kSenegal, kJapan});
    EXPECT_EQ(run.place(7, kSenegal), "2");
    // Japan 1:1 Poland in place of 0:1.
    run.app.setBox(h, 8, "1");
    EXPECT_EQ(run.place(7, kJapan), "2");
    EXPECT_EQ(run.place(7, kSenegal), "3");
    EXPECT_TRUE(run.app.levelDraft(LevelSet::ofGroup(h)).empty());
    run.app.clickLevelTeams(LevelSet::ofGroup(h));
    EXPECT_EQ(run.ui.messages().size(), 1u) << "the results decide every place";
    EXPECT_TRUE(run.ui.levelShown.empty());
    run.app.setBox(h, 8, "0");
    EXPECT_EQ(run.place(7, kSenegal), "2");
    EXPECT_EQ(run.place(7, kJapan), "3");
}

// The poster shows the marks, says what they mean, and the settled order.
TEST(LevelTeams, ThePosterShowsMarksAndSettledOrders) {
    const Tournament t = test::shippedTournament("wc2018");
    test::TempFolder data;
    Start run(t, data);
    EXPECT_FALSE(posterHasUndecidedPlaces(run.app));
    run.typeGroup(7);
    const StageId h = t.groupStage(7);
    const auto posterPlace = [&](const char* team) {
        return posterGroup(run.app, h).teams[static_cast<std::size_t>(run.slotOf(7, team))].place;
    };
    // Level beyond the results, either may go on: neither is sure until the fan settles them.
    EXPECT_EQ(posterPlace(kJapan), "2*");
    EXPECT_EQ(posterPlace(kSenegal), "3*");
    EXPECT_TRUE(posterHasUndecidedPlaces(run.app));
    run.app.settleLevel(LevelSet::ofGroup(h), {kSenegal, kJapan});
    EXPECT_EQ(posterPlace(kSenegal), "2√");
    EXPECT_EQ(posterPlace(kJapan), "3×");
    EXPECT_FALSE(posterHasUndecidedPlaces(run.app));
}

// Where other teams are level than those the order names, it does not rank them.
TEST(LevelTeams, AnOrderOfOtherTeamsRanksNothing) {
    GroupRankingInput input{{}, {}, {0, 1, 2, 3}, {2, 1}};
    const std::vector<Criterion> criteria = {Criterion::Points, Criterion::FixedOrder};
    input.figures = {TeamFigures{3}, TeamFigures{3}, TeamFigures{3}, TeamFigures{0}};
    GroupRanking ranking = rankGroup(input, criteria);
    EXPECT_FALSE(ranking.settled);
    EXPECT_EQ(ranking.place, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(ranking.level, (std::vector<std::vector<int>>{{0, 1, 2}}));
    input.settled = {2, 0, 1};
    ranking = rankGroup(input, criteria);
    EXPECT_TRUE(ranking.settled);
    EXPECT_EQ(ranking.place, (std::array<int, 4>{2, 3, 1, 4}));
    // The slot, a rule of the results, leaves nothing level.
    EXPECT_TRUE(rankGroup(input, {Criterion::Points, Criterion::Slot}).level.empty());
}

// Two runs of level teams: each team moves within its own.
TEST(LevelTeams, TheDraftMovesATeamAmongThoseLevelWithIt) {
    LevelOrderDraft draft({{"a", "b"}, {"c", "d"}});
    EXPECT_FALSE(draft.canMoveUp(0));
    EXPECT_TRUE(draft.canMoveDown(0));
    EXPECT_FALSE(draft.canMoveDown(1)) << "b and c are not level";
    EXPECT_FALSE(draft.moveUp(2));
    EXPECT_TRUE(draft.moveDown(2));
    EXPECT_FALSE(draft.canMoveDown(3));
    EXPECT_EQ(draft.names(), (Names{"a", "b", "d", "c"}));
}

// An order file that is not one is told once and changes nothing.
TEST(LevelTeams, AFileThatIsNotAnOrderIsRefused) {
    const Tournament t = test::shippedTournament("wc2018");
    const StageId h = t.groupStage(7);
    const std::string file = levelOrderFileName(t.stage(h).fileName);
    struct Bad {
        const char* name;
        std::string bytes;
        const char* why;
    };
    const Bad cases[] = {
        {"an unknown team", std::string(kJapan) + "\nБразилия\n",
         "\"Бразилия\" is not one of its teams"},
        {"a team twice", std::string(kJapan) + "\r\n" + kJapan + "\r\n", "stands in it twice"},
        {"not UTF-8", std::string("\xcf\xee\xeb\xfc\xf8\xe0\n"), "it is not UTF-8 text"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.name);
        test::TempFolder data;
        Start run(t, data);
        run.typeGroup(7);
        run.app.settleLevel(LevelSet::ofGroup(h), {kSenegal, kJapan});
        data.write(file, bad.bytes);
        run.app.clickStageLoad(h);
        const std::vector<std::string> messages = run.ui.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(data.file(file)), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(bad.why), std::string::npos) << messages[0];
        EXPECT_EQ(run.app.levelOrder(LevelSet::ofGroup(h)), (Names{kSenegal, kJapan}));
    }
}

// The 2000 championship's rule ends with the slot, a rule of the results: nothing is marked.
TEST(LevelTeams, The2000RuleNeverMarks) {
    test::TempFolder data;
    Start run(euro2000(), data);
    run.typeGroups();
    for (int g = 0; g < 4; ++g) {
        for (int slot = 0; slot < kGroupTeams; ++slot)
            EXPECT_FALSE(run.group(g).standing(slot).undecided);
    }
    EXPECT_FALSE(run.app.ranksLevelTeams(LevelSet::ofGroup(euro2000().groupStage(0))));
}

// An order settled and not saved comes back from the journal after a kill, for a group and
// for the best thirds; one read from its file is saved already.
TEST(LevelTeams, TheJournalGivesBackAnUnsavedOrder) {
    const Tournament t = test::shippedTournament("euro2024");
    test::TempFolder data, state;
    test::FixedClock clock;
    const StageId c = t.groupStage(2);
    {
        Journal journal(systemFileSystem(), state.prefix(), clock);
        Start run(t, data, &journal);
        run.typeGroups();
        run.app.clickSaveAll();
        run.app.settleLevel(LevelSet::ofGroup(c), {kSlovenia, kDenmark});
        run.app.settleLevel(LevelSet::ofThirds(), {kGeorgia, kNetherlands});
    }  // killed
    {
        Journal journal(systemFileSystem(), state.prefix(), clock);
        Start run(t, data, &journal);
        std::vector<StageId> unsaved;
        for (const auto& s : run.app.journalFindings().unsaved) unsaved.push_back(s.stage);
        EXPECT_EQ(unsaved, (std::vector<StageId>{c, thirdsOrderStage(t)}));
        run.app.restoreJournal();
        EXPECT_EQ(run.app.levelOrder(LevelSet::ofGroup(c)), (Names{kSlovenia, kDenmark}));
        EXPECT_EQ(run.app.levelOrder(LevelSet::ofThirds()), (Names{kGeorgia, kNetherlands}));
        EXPECT_EQ(run.place(2, kSlovenia), "2");
        EXPECT_EQ(run.place(2, kDenmark), "3");
        EXPECT_FALSE(run.group(5).standing(run.slotOf(5, kGeorgia)).undecided);
    }  // killed again: the journal, rewritten by the restore, keeps them
    {
        Journal journal(systemFileSystem(), state.prefix(), clock);
        Start run(t, data, &journal);
        EXPECT_EQ(run.app.journalFindings().unsaved.size(), 2u);
        run.app.restoreJournal();
        EXPECT_EQ(run.app.levelOrder(LevelSet::ofThirds()), (Names{kGeorgia, kNetherlands}));
        run.app.clickSaveAll();
    }
    {
        Journal journal(systemFileSystem(), state.prefix(), clock);
        Start run(t, data, &journal);
        EXPECT_TRUE(run.app.journalFindings().unsaved.empty());
        run.app.clickLoadAll();
        EXPECT_EQ(run.app.levelOrder(LevelSet::ofThirds()), (Names{kGeorgia, kNetherlands}));
    }  // killed after a load alone
    Journal journal(systemFileSystem(), state.prefix(), clock);
    Start run(t, data, &journal);
    EXPECT_TRUE(run.app.journalFindings().unsaved.empty());
}

}  // namespace
}  // namespace vexo
