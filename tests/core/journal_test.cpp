// SPDX-License-Identifier: GPL-3.0-or-later
// The journal in the program: what is typed and not saved comes back at the next start, what is
// saved leaves it, and a program without one is the program it was.
#include "core/journal/journal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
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
        first.app.setBox(e2000::GroupA, 0, "2");
        clock.time += 60;
        first.app.setBox(e2000::GroupA, 1, "1");
        first.app.setBox(e2000::GroupC, 5, "x\xff");
        first.app.setBox(e2000::GroupA, 0, "3");
        first.app.setBox(e2000::Semi, 4, "1");
        first.app.setBox(e2000::Semi, 5, "2");
        first.app.setBox(e2000::Semi, 4, "");
        EXPECT_TRUE(first.app.journalFindings().unsaved.empty());
    }  // killed: no save, no exit
    clock.time += 3600;
    Start second(data, state, clock);
    EXPECT_EQ(
        unsaved(second),
        (std::vector<std::pair<StageId, std::int64_t>>{
            {e2000::GroupA, 960662790}, {e2000::GroupC, 960662790}, {e2000::Semi, 960662790}}));
    EXPECT_EQ(second.app.journalFindings().dropped, "");
    EXPECT_FALSE(second.app.findGroup(e2000::GroupA)) << "nothing is restored before asked";

    second.app.restoreJournal();
    EXPECT_EQ(second.app.boxText(e2000::GroupA, 0), "3");
    EXPECT_EQ(second.app.boxText(e2000::GroupA, 1), "1");
    EXPECT_EQ(second.app.boxText(e2000::GroupC, 5), "x\xff");
    EXPECT_EQ(second.app.boxText(e2000::Semi, 4), "");
    EXPECT_EQ(second.app.boxText(e2000::Semi, 5), "2");
    for (StageId stage : euro2000().stageIds()) {
        EXPECT_FALSE(second.app.windowVisible(windowOf(stage)));
        EXPECT_FALSE(fs::exists(second.app.resultsPath(stage))) << "restoring saves nothing";
    }
    EXPECT_TRUE(second.ui.focusMoves().empty()) << "no window shows at start-up";

    // Still unsaved: a third start finds them again, once each.
    Start third(data, state, clock);
    EXPECT_EQ(unsaved(third), unsaved(second));
    EXPECT_EQ(third.journal.texts().size(), 5u);
}

TEST_F(JournalTest, SavesDropTheirStagesAndSaveAllEmptiesIt) {
    Start first(data, state, clock);
    first.app.setBox(e2000::GroupA, 0, "2");
    first.app.setBox(e2000::GroupB, 0, "1");
    first.app.setBox(e2000::Final, 0, "0");
    e2000::SaveA(first.app);
    EXPECT_EQ(unsaved(Start(data, state, clock)),
              (std::vector<std::pair<StageId, std::int64_t>>{{e2000::GroupB, clock.time},
                                                             {e2000::Final, clock.time}}));

    // A failed save keeps its stage's texts; the others of Save All leave.
    fs::create_directories(first.app.resultsPath(e2000::Final));
    first.app.clickSaveAll();
    ASSERT_EQ(first.ui.messages().size(), 1u);
    EXPECT_EQ(unsaved(Start(data, state, clock)),
              (std::vector<std::pair<StageId, std::int64_t>>{{e2000::Final, clock.time}}));

    fs::remove(first.app.resultsPath(e2000::Final));
    first.app.clickSaveAll();
    EXPECT_TRUE(Start(data, state, clock).app.journalFindings().unsaved.empty());
    EXPECT_EQ(state.read("journal.txt"), kJournalHeader);
}

TEST_F(JournalTest, LoadedTextsComeBackOnlyWithTypedOnes) {
    data.write("VexoRezA.txt", "1\r\n2\r\n3\r\n4\r\n");
    {
        Start first(data, state, clock);
        e2000::LoadA(first.app);
    }
    EXPECT_TRUE(Start(data, state, clock).app.journalFindings().unsaved.empty())
        << "a load alone leaves nothing unsaved";
    {
        Start first(data, state, clock);
        e2000::LoadA(first.app);
        first.app.setBox(e2000::GroupA, 3, "5");
    }
    Start second(data, state, clock);
    second.app.restoreJournal();
    const std::vector<std::string> expected = {"1", "2", "3", "5", ""};
    for (int box = 0; box < 5; ++box)
        EXPECT_EQ(second.app.boxText(e2000::GroupA, box), expected[box]) << box;
}

// Journals discarded in one second are named as the backups are, and the listing shows each.
TEST_F(JournalTest, DiscardKeepsTheJournalInTheBackups) {
    {
        Start first(data, state, clock);
        first.app.setBox(e2000::GroupD, 2, "4");
    }
    const std::vector<std::string> names = {"journal.20000610-184530", "journal.20000610-184530.2"};
    for (const std::string& name : names) {
        Start second(data, state, clock);
        const std::string before = state.read("journal.txt");
        second.app.discardJournal();
        EXPECT_FALSE(second.app.findGroup(e2000::GroupD));
        EXPECT_EQ(state.read("backups/" + name), before);
        EXPECT_TRUE(Start(data, state, clock).app.journalFindings().unsaved.empty());
        Start(data, state, clock).app.setBox(e2000::GroupD, 2, "4");
    }
    Backups backups(systemFileSystem(), state.prefix(), clock);
    std::vector<Backups::Entry> listed;
    ASSERT_FALSE(backups.list(listed));
    std::vector<std::string> listedNames;
    for (const Backups::Entry& e : listed) listedNames.push_back(e.name);
    EXPECT_EQ(listedNames, (std::vector<std::string>{names[1], names[0]}));
}

// A stage whose texts, as a restore would give them back, all equal what a load of its file
// gives is saved, whatever the journal recorded: it is not offered, and when no stage is left to
// offer, the journal is as after a save.
TEST_F(JournalTest, AStageAsItsFileHoldsItIsSaved) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: none
        std::vector<std::pair<int, std::string>> typed;
        bool offered;
        bool loadAll = false;  // pressed after typing: it finds nothing to change
    };
    const Case cases[] = {
        {"as the file holds it", "2\r\n1\r\n", {{0, "2"}, {1, "1"}}, false},
        {"as the file holds it, then Load All", "2\r\n1\r\n", {{0, "2"}, {1, "1"}}, false, true},
        {"a box differs", "2\r\n1\r\n", {{0, "2"}, {1, "3"}}, true},
        {"the file holds more", "2\r\n1\r\n0\r\n4\r\n", {{0, "2"}, {1, "1"}}, true},
        {"an unpaired last line, which a load ignores", "2\r\n1\r\n7", {{0, "2"}, {1, "1"}}, false},
        {"bytes a load reads as U+FFFD", "\xff\r\n1\r\n", {{0, "\xff"}, {1, "1"}}, true},
        {"no file, typed and emptied", nullptr, {{0, "5"}, {0, ""}}, false},
        {"no file", nullptr, {{0, "5"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(state.path());
        fs::create_directories(state.path());
        fs::remove(data.file("VexoRezA.txt"));
        if (c.file) data.write("VexoRezA.txt", c.file);
        {
            Start first(data, state, clock);
            for (const auto& [box, text] : c.typed) first.app.setBox(e2000::GroupA, box, text);
            if (c.loadAll) first.app.clickLoadAll();
        }
        Start second(data, state, clock);
        if (c.offered) {
            EXPECT_EQ(unsaved(second),
                      (std::vector<std::pair<StageId, std::int64_t>>{{e2000::GroupA, clock.time}}));
            continue;
        }
        EXPECT_TRUE(second.app.journalFindings().unsaved.empty());
        EXPECT_TRUE(second.journal.texts().empty());
        EXPECT_EQ(state.read("journal.txt"), kJournalHeader);
        EXPECT_FALSE(fs::exists(state.file("backups")));
    }
}

// Where another stage is offered, the saved one is neither named nor restored, and leaves the
// journal once the answer is given.
TEST_F(JournalTest, OnlyTheStagesThatDifferFromTheirFilesAreRestored) {
    data.write("VexoRezA.txt", "2\r\n1\r\n");
    {
        Start first(data, state, clock);
        first.app.setBox(e2000::GroupA, 0, "2");
        first.app.setBox(e2000::GroupA, 1, "1");
        first.app.setBox(e2000::GroupB, 0, "3");
    }
    Start second(data, state, clock);
    EXPECT_EQ(unsaved(second),
              (std::vector<std::pair<StageId, std::int64_t>>{{e2000::GroupB, clock.time}}));
    second.app.restoreJournal();
    EXPECT_EQ(second.app.boxText(e2000::GroupA, 0), "");
    EXPECT_EQ(second.app.boxText(e2000::GroupB, 0), "3");
    Start third(data, state, clock);
    EXPECT_EQ(unsaved(third), unsaved(second));
    EXPECT_EQ(third.journal.texts().size(), 1u);
}

// A change made before the start-up question is answered: the old texts go to the backups.
TEST_F(JournalTest, TypingBeforeTheAnswerSetsTheOldTextsAside) {
    {
        Start first(data, state, clock);
        first.app.setBox(e2000::GroupA, 0, "1");
    }
    Start second(data, state, clock);
    second.app.setBox(e2000::GroupB, 0, "2");
    EXPECT_TRUE(fs::exists(state.file("backups/journal.20000610-184530")));
    Start third(data, state, clock);
    third.app.restoreJournal();
    EXPECT_EQ(third.app.boxText(e2000::GroupA, 0), "");
    EXPECT_EQ(third.app.boxText(e2000::GroupB, 0), "2");
}

// Each change is one append and one sync, before setBox returns; an unchanged text writes nothing.
TEST_F(JournalTest, EachChangeIsSyncedBeforeItReturns) {
    test::TestFileSystem files;
    Start start(data, state, clock, files);
    start.app.setBox(e2000::GroupA, 0, "1");   // the first write makes the journal anew
    start.app.setBox(e2000::GroupA, 0, "1 ");  // and the next opens it to append
    const int steps = files.steps();
    start.app.setBox(e2000::GroupA, 0, "12");
    EXPECT_EQ(files.steps() - steps, 2) << "a write and its sync";
    start.app.setBox(e2000::GroupA, 0, "12");
    EXPECT_EQ(files.steps() - steps, 2);
    files.failStep(files.steps() + 1);  // the sync
    start.app.setBox(e2000::GroupA, 0, "1");
    EXPECT_TRUE(start.journal.lastFailure());
    start.app.setBox(e2000::GroupA, 1, "3");  // written anew, whole
    EXPECT_FALSE(start.journal.lastFailure());
    Start next(data, state, clock);
    next.app.restoreJournal();
    EXPECT_EQ(next.app.boxText(e2000::GroupA, 0), "1");
    EXPECT_EQ(next.app.boxText(e2000::GroupA, 1), "3");
}

// Work left for when the program is idle, run when the test says so.
struct IdleQueue : IdleWork {
    std::vector<std::function<void()>> waiting;
    void whenIdle(std::function<void()> work) override { waiting.push_back(std::move(work)); }
    void runAll() {
        for (auto& work : std::exchange(waiting, {})) work();
    }
};

// With its syncs left for when the program is idle, each change is on the disk when setBox
// returns, and one sync then covers every change written before it.
TEST_F(JournalTest, ChangesTypedBeforeTheIdlePointShareOneSync) {
    test::TestFileSystem files;
    IdleQueue idle;
    std::optional<Start> start(std::in_place, data, state, clock, files);
    start->journal.syncWhenIdle(&idle);
    start->app.setBox(e2000::GroupA, 0, "1");  // the first write makes the journal anew
    idle.runAll();
    const int flushes = files.calls("flush");
    const std::string digits = "234567890123";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        start->app.setBox(e2000::GroupA, 2, digits.substr(i, 1));
        // On the disk already, as a killed program leaves it.
        const ParsedJournal written =
            parseJournal(state.read("journal.txt"), boxCountsOf(euro2000()));
        ASSERT_FALSE(written.records.empty());
        EXPECT_EQ(written.records.back().text, digits.substr(i, 1));
    }
    EXPECT_EQ(files.calls("flush"), flushes) << "no sync before the idle point";
    EXPECT_EQ(idle.waiting.size(), 1u) << "one sync asked for";
    idle.runAll();
    EXPECT_EQ(files.calls("flush"), flushes + 1);
    idle.runAll();
    EXPECT_EQ(files.calls("flush"), flushes + 1) << "nothing new to sync";

    // A change whose sync is still to come is synced when the journal closes, at the end.
    start->app.setBox(e2000::GroupA, 3, "4");
    EXPECT_EQ(idle.waiting.size(), 1u);
    start.reset();
    idle.waiting.clear();  // the program's end drops what waits for the event loop
    EXPECT_EQ(files.calls("flush"), flushes + 2);
}

// A sync left for the idle point that fails is told as a failed write is.
TEST_F(JournalTest, AFailedIdleSyncIsTold) {
    test::TestFileSystem files;
    IdleQueue idle;
    Start start(data, state, clock, files);
    start.journal.syncWhenIdle(&idle);
    start.app.setBox(e2000::GroupA, 0, "1");  // the first write makes the journal anew
    idle.runAll();
    start.app.setBox(e2000::GroupA, 2, "2");
    EXPECT_TRUE(start.ui.messages().empty());
    files.failStep(files.steps());  // the sync
    idle.runAll();
    ASSERT_EQ(start.ui.messages().size(), 1u);
    EXPECT_EQ(start.ui.events.back().window, WindowId::Main);
    EXPECT_EQ(start.ui.messages()[0], "Unsaved results are not protected: " + state.prefix() +
                                          "journal.txt: " + test::TestFileSystem::kInjected);
}

// A journal that cannot be written is told once a session, over the main window, once the
// change's rule has run; the text stays typed, and each change tries the journal again.
TEST_F(JournalTest, AJournalThatCannotBeWrittenIsToldOnce) {
    test::TestFileSystem files;
    Start start(data, state, clock, files);
    start.app.clickTab(e2000::GroupA);
    start.app.setBox(e2000::GroupA, 0, "2");
    EXPECT_TRUE(start.ui.messages().empty());
    start.ui.clear();
    files.failStep(files.steps());  // the append of the next change
    start.app.setBox(e2000::GroupA, 1, "1");
    ASSERT_EQ(start.ui.events.size(), 2u);
    EXPECT_EQ(start.ui.events[0].kind, test::RecordingUi::Event::Kind::Focus) << "the rule first";
    EXPECT_EQ(start.ui.events[1].kind, test::RecordingUi::Event::Kind::Message);
    EXPECT_EQ(start.ui.events[1].window, WindowId::Main);
    EXPECT_EQ(start.ui.events[1].message, "Unsaved results are not protected: " + state.prefix() +
                                              "journal.txt: " + test::TestFileSystem::kInjected);
    EXPECT_EQ(start.app.boxText(e2000::GroupA, 1), "1");

    files.failStep(files.steps());
    start.app.setBox(e2000::GroupA, 2, "0");
    EXPECT_EQ(start.ui.messages().size(), 1u) << "told once";
    EXPECT_TRUE(start.journal.lastFailure());
    start.app.setBox(e2000::GroupA, 3, "0");
    EXPECT_FALSE(start.journal.lastFailure());
    Start next(data, state, clock);
    next.app.restoreJournal();
    EXPECT_EQ(next.app.boxText(e2000::GroupA, 1), "1");
    EXPECT_EQ(next.app.boxText(e2000::GroupA, 2), "0");
}

TEST_F(JournalTest, ItNeverGrowsWithoutBound) {
    Start start(data, state, clock);
    const std::string big(20000, '7');
    std::uintmax_t largest = 0;
    for (int i = 0; i < 400; ++i) {
        start.app.setBox(e2000::GroupB, i % 3, big + std::to_string(i));
        largest = std::max(largest, fs::file_size(state.file("journal.txt")));
    }
    EXPECT_LT(largest, (std::uintmax_t{1} << 20) + 8 * 20100);
    Start next(data, state, clock);
    next.app.restoreJournal();
    EXPECT_EQ(next.app.boxText(e2000::GroupB, 0), big + "399");
    EXPECT_EQ(next.app.boxText(e2000::GroupB, 2), big + "398");
    EXPECT_EQ(next.app.journalFindings().dropped, "");
}

// Without a journal nothing is written to the state folder.
TEST_F(JournalTest, NoJournalNoFiles) {
    test::RecordingUi ui;
    Championship app(ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    EXPECT_TRUE(app.journalFindings().unsaved.empty());
    app.setBox(e2000::GroupA, 0, "1");
    app.restoreJournal();
    app.discardJournal();
    e2000::SaveA(app);
    EXPECT_TRUE(fs::is_empty(state.path()));
}

}  // namespace
}  // namespace vexo
