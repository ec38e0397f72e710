// SPDX-License-Identifier: GPL-3.0-or-later
// The journal in the program: what is typed and not saved comes back at the next start, what is
// saved leaves it, and a program without one is the program it was.
#include "core/journal/journal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/championship.h"
#include "core/journal/backups.h"
#include "core/journal/journal_record.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_file_system.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using Stage = JournalFindings::Stage;

// One start of the program, with its journal in the state folder.
struct Start {
    Start(const test::TempFolder& data, const test::TempFolder& state, test::FixedClock& clock,
          FileSystem& files = systemFileSystem())
        : journal(files, state.prefix(), clock),
          app(ui, data.prefix(), systemRegistry(), systemStarter(), files) {
        app.keepJournal(&journal);
    }
    test::RecordingUi ui;
    Journal journal;
    Championship app;
};

class JournalTest : public ::testing::Test {
protected:
    test::TempFolder data, state;
    test::FixedClock clock;

    std::vector<std::pair<StageId, std::int64_t>> unsaved(const Start& start) {
        std::vector<std::pair<StageId, std::int64_t>> out;
        for (const Stage& s : start.app.journalFindings().unsaved)
            out.push_back({s.stage, s.lastTyped});
        return out;
    }
};

TEST_F(JournalTest, WhatWasTypedComesBackAsTypedWithoutASave) {
    {
        Start first(data, state, clock);
        first.app.setBox(StageId::GroupA, 0, "2");
        clock.time += 60;
        first.app.setBox(StageId::GroupA, 1, "1");
        first.app.setBox(StageId::GroupC, 5, "x\xff");
        first.app.setBox(StageId::GroupA, 0, "3");
        first.app.setBox(StageId::Semi, 4, "1");
        first.app.setBox(StageId::Semi, 4, "");
        EXPECT_TRUE(first.app.journalFindings().unsaved.empty());
    }  // killed: no save, no exit
    clock.time += 3600;
    Start second(data, state, clock);
    EXPECT_EQ(unsaved(second),
              (std::vector<std::pair<StageId, std::int64_t>>{{StageId::GroupA, 960662790},
                                                             {StageId::GroupC, 960662790},
                                                             {StageId::Semi, 960662790}}));
    EXPECT_EQ(second.app.journalFindings().dropped, "");
    EXPECT_FALSE(second.app.findGroup(StageId::GroupA)) << "nothing is restored before asked";

    second.app.restoreJournal();
    EXPECT_EQ(second.app.boxText(StageId::GroupA, 0), "3");
    EXPECT_EQ(second.app.boxText(StageId::GroupA, 1), "1");
    EXPECT_EQ(second.app.boxText(StageId::GroupC, 5), "x\xff");
    EXPECT_EQ(second.app.boxText(StageId::Semi, 4), "");
    for (StageId stage : euro2000().stageIds()) {
        EXPECT_FALSE(second.app.windowVisible(windowOf(stage)));
        EXPECT_FALSE(fs::exists(second.app.resultsPath(stage))) << "restoring saves nothing";
    }
    EXPECT_TRUE(second.ui.focusMoves().empty()) << "no window shows at start-up";

    // Still unsaved: a third start finds them again, once each.
    Start third(data, state, clock);
    EXPECT_EQ(unsaved(third), unsaved(second));
    EXPECT_EQ(third.journal.texts().size(), 4u);
}

TEST_F(JournalTest, SavesDropTheirStagesAndSaveAllEmptiesIt) {
    Start first(data, state, clock);
    first.app.setBox(StageId::GroupA, 0, "2");
    first.app.setBox(StageId::GroupB, 0, "1");
    first.app.setBox(StageId::Final, 0, "0");
    first.app.SaveA();
    EXPECT_EQ(unsaved(Start(data, state, clock)),
              (std::vector<std::pair<StageId, std::int64_t>>{{StageId::GroupB, clock.time},
                                                             {StageId::Final, clock.time}}));

    // A failed save keeps its stage's texts; the others of Save All leave.
    fs::create_directories(first.app.resultsPath(StageId::Final));
    first.app.clickSaveAll();
    ASSERT_EQ(first.ui.messages().size(), 1u);
    EXPECT_EQ(unsaved(Start(data, state, clock)),
              (std::vector<std::pair<StageId, std::int64_t>>{{StageId::Final, clock.time}}));

    fs::remove(first.app.resultsPath(StageId::Final));
    first.app.clickSaveAll();
    EXPECT_TRUE(Start(data, state, clock).app.journalFindings().unsaved.empty());
    EXPECT_EQ(state.read("journal.txt"), kJournalHeader);
}

TEST_F(JournalTest, LoadedTextsComeBackOnlyWithTypedOnes) {
    data.write("VexoRezA.txt", "1\r\n2\r\n3\r\n4\r\n");
    {
        Start first(data, state, clock);
        first.app.LoadA();
    }
    EXPECT_TRUE(Start(data, state, clock).app.journalFindings().unsaved.empty())
        << "a load alone leaves nothing unsaved";
    {
        Start first(data, state, clock);
        first.app.LoadA();
        first.app.setBox(StageId::GroupA, 3, "5");
    }
    Start second(data, state, clock);
    second.app.restoreJournal();
    const std::vector<std::string> expected = {"1", "2", "3", "5", ""};
    for (int box = 0; box < 5; ++box)
        EXPECT_EQ(second.app.boxText(StageId::GroupA, box), expected[box]) << box;
}

// Journals discarded in one second are named as the backups are, and the listing shows each.
TEST_F(JournalTest, DiscardKeepsTheJournalInTheBackups) {
    {
        Start first(data, state, clock);
        first.app.setBox(StageId::GroupD, 2, "4");
    }
    const std::vector<std::string> names = {"journal.20000610-184530", "journal.20000610-184530.2"};
    for (const std::string& name : names) {
        Start second(data, state, clock);
        const std::string before = state.read("journal.txt");
        second.app.discardJournal();
        EXPECT_FALSE(second.app.findGroup(StageId::GroupD));
        EXPECT_EQ(state.read("backups/" + name), before);
        EXPECT_TRUE(Start(data, state, clock).app.journalFindings().unsaved.empty());
        Start(data, state, clock).app.setBox(StageId::GroupD, 2, "4");
    }
    Backups backups(systemFileSystem(), state.prefix(), clock);
    std::vector<Backups::Entry> listed;
    ASSERT_FALSE(backups.list(listed));
    std::vector<std::string> listedNames;
    for (const Backups::Entry& e : listed) listedNames.push_back(e.name);
    EXPECT_EQ(listedNames, (std::vector<std::string>{names[1], names[0]}));
}

// A change made before the start-up question is answered: the old texts go to the backups.
TEST_F(JournalTest, TypingBeforeTheAnswerSetsTheOldTextsAside) {
    {
        Start first(data, state, clock);
        first.app.setBox(StageId::GroupA, 0, "1");
    }
    Start second(data, state, clock);
    second.app.setBox(StageId::GroupB, 0, "2");
    EXPECT_TRUE(fs::exists(state.file("backups/journal.20000610-184530")));
    Start third(data, state, clock);
    third.app.restoreJournal();
    EXPECT_EQ(third.app.boxText(StageId::GroupA, 0), "");
    EXPECT_EQ(third.app.boxText(StageId::GroupB, 0), "2");
}

// Each change is one append and one sync, before setBox returns; an unchanged text writes nothing.
TEST_F(JournalTest, EachChangeIsSyncedBeforeItReturns) {
    test::TestFileSystem files;
    Start start(data, state, clock, files);
    start.app.setBox(StageId::GroupA, 0, "1");   // the first write makes the journal anew
    start.app.setBox(StageId::GroupA, 0, "1 ");  // and the next opens it to append
    const int steps = files.steps();
    start.app.setBox(StageId::GroupA, 0, "12");
    EXPECT_EQ(files.steps() - steps, 2) << "a write and its sync";
    start.app.setBox(StageId::GroupA, 0, "12");
    EXPECT_EQ(files.steps() - steps, 2);
    files.failStep(files.steps() + 1);  // the sync
    start.app.setBox(StageId::GroupA, 0, "1");
    EXPECT_TRUE(start.journal.lastFailure());
    start.app.setBox(StageId::GroupA, 1, "3");  // written anew, whole
    EXPECT_FALSE(start.journal.lastFailure());
    Start next(data, state, clock);
    next.app.restoreJournal();
    EXPECT_EQ(next.app.boxText(StageId::GroupA, 0), "1");
    EXPECT_EQ(next.app.boxText(StageId::GroupA, 1), "3");
}

TEST_F(JournalTest, ItNeverGrowsWithoutBound) {
    Start start(data, state, clock);
    const std::string big(20000, '7');
    std::uintmax_t largest = 0;
    for (int i = 0; i < 400; ++i) {
        start.app.setBox(StageId::GroupB, i % 3, big + std::to_string(i));
        largest = std::max(largest, fs::file_size(state.file("journal.txt")));
    }
    EXPECT_LT(largest, (std::uintmax_t{1} << 20) + 8 * 20100);
    Start next(data, state, clock);
    next.app.restoreJournal();
    EXPECT_EQ(next.app.boxText(StageId::GroupB, 0), big + "399");
    EXPECT_EQ(next.app.boxText(StageId::GroupB, 2), big + "398");
    EXPECT_EQ(next.app.journalFindings().dropped, "");
}

// Without a journal nothing is written to the state folder.
TEST_F(JournalTest, NoJournalNoFiles) {
    test::RecordingUi ui;
    Championship app(ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    EXPECT_TRUE(app.journalFindings().unsaved.empty());
    app.setBox(StageId::GroupA, 0, "1");
    app.restoreJournal();
    app.discardJournal();
    app.SaveA();
    EXPECT_TRUE(fs::is_empty(state.path()));
}

}  // namespace
}  // namespace vexo
