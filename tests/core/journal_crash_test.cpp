// SPDX-License-Identifier: GPL-3.0-or-later
// The program dies after any step of its file writes, killed or by a power cut that leaves any
// of the folders with the names of its last sync: the next start gives back the unsaved texts
// as they stood before or after the change being made, each results file is as it was before
// or after its save, never a mix, and what a save replaced is in its place or in the backups.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/journal/backups.h"
#include "core/journal/journal.h"
#include "core/journal/journal_record.h"
#include "tests/support/crash_file_system.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"

namespace vexo {
namespace {

using Texts = std::map<std::pair<StageId, int>, std::string>;
using Files = test::CrashFileSystem::Files;
const std::string kData = "/data/", kState = "/state/";
const std::vector<StageId> kGroups = {e2000::GroupA, e2000::GroupB, e2000::GroupC};

// One step of the user, and the texts of the boxes after it.
struct Step {
    std::function<void(Championship&)> act;
    std::function<void(Texts&)> model = [](Texts&) {};
};

Step type(StageId stage, int box, std::string text) {
    return {[=](Championship& app) { app.setBox(stage, box, text); },
            [=](Texts& t) {
                t[{stage, box}] = text;
                if (text.empty()) t.erase({stage, box});
            }};
}

// A program as the user runs it: the journal and the backups in the state folder.
struct Program {
    explicit Program(test::CrashFileSystem& files)
        : journal(files, kState, clock),
          backups(files, kState, clock),
          app(ui, kData, systemRegistry(), systemStarter(), files) {
        app.keepBackups(&backups);
        app.keepJournal(&journal);
    }
    test::FixedClock clock;
    test::RecordingUi ui;
    Journal journal;
    Backups backups;
    Championship app;
};

// What the file system can be left in by a crash now: killed, or any state of a power cut.
std::vector<Files> leftByCrash(const test::CrashFileSystem& files) {
    std::vector<Files> left = files.afterPowerCut();
    left.insert(left.begin(), files.afterKill());
    return left;
}

// What a user gets back at the next start: a stage the journal holds from the journal,
// restored; any other from its results file, loaded.
Texts recoveredFrom(const Files& left) {
    test::CrashFileSystem files(left);
    test::FixedClock clock;
    test::RecordingUi ui;
    Journal journal(files, kState, clock);
    Championship app(ui, kData, systemRegistry(), systemStarter(), files);
    app.keepJournal(&journal);
    EXPECT_EQ(app.journalFindings().dropped.find("newer"), std::string::npos);
    std::set<StageId> held;
    for (const JournalText& t : journal.texts()) held.insert(t.stage);
    app.restoreJournal();
    for (StageId stage : kGroups) {
        if (!held.count(stage)) app.clickStageLoad(stage);
    }
    Texts texts;
    for (StageId stage : kGroups) {
        for (int box = 0; box < app.boxCount(stage); ++box) {
            const std::string text = app.boxText(stage, box);
            if (!text.empty()) texts[{stage, box}] = text;
        }
    }
    return texts;
}

TEST(JournalCrash, AnyStepLosesAtMostTheChangeBeingMadeAndLeavesWholeFiles) {
    const std::vector<Step> steps = {
        type(e2000::GroupA, 0, "2"),
        type(e2000::GroupA, 1, "1"),
        type(e2000::GroupB, 0, "3"),
        {[](Championship& app) { app.clickStageSave(e2000::GroupA); }},
        type(e2000::GroupA, 1, "0"),  // after its save: the journal takes the stage whole
        type(e2000::GroupC, 4, "1"),
        type(e2000::GroupB, 0, ""),
        {[](Championship& app) { app.clickSaveAll(); }},
        type(e2000::GroupC, 4, "4"),
        type(e2000::GroupC, 5, "4"),
    };
    // The boxes' texts after each step, and each results file's contents along the way.
    std::vector<Texts> after = {{}};
    std::map<std::string, std::set<std::string>> fileVersions;
    long total = 0;
    {
        test::CrashFileSystem files;
        Program program(files);
        for (const Step& s : steps) {
            s.act(program.app);
            after.push_back(after.back());
            s.model(after.back());
            for (const auto& [path, file] : files.afterKill())
                if (path.rfind(kData, 0) == 0) fileVersions[path].insert(file.written);
        }
        ASSERT_TRUE(program.ui.messages().empty());
        total = files.steps();
    }
    for (long crash = 0; crash < total; ++crash) {
        test::CrashFileSystem files;
        files.crashAfter = crash;
        Program program(files);
        std::size_t dying = 0;  // the step the crash fell in
        while (dying < steps.size() && !files.crashed()) steps[dying++].act(program.app);
        for (const Files& left : leftByCrash(files)) {
            SCOPED_TRACE(testing::Message()
                         << "crash after file step " << crash << ", in user step " << dying);
            const Texts recovered = recoveredFrom(left);
            EXPECT_TRUE(recovered == after[dying ? dying - 1 : 0] || recovered == after[dying]);
            for (const auto& [path, file] : left) {
                if (path.rfind(kData, 0) != 0 || path.find(".saving") != std::string::npos)
                    continue;
                EXPECT_TRUE(fileVersions[path].count(file.written)) << path << " mixed";
            }
        }
    }
}

TEST(JournalCrash, NoCrashDuringASaveLosesWhatItReplaces) {
    const std::string path = kData + "VexoRezA.txt", old = "3\r\n1\r\n";
    for (long crash = 0;; ++crash) {
        test::CrashFileSystem files({{path, {old, old}}});
        files.crashAfter = crash;
        Program program(files);
        program.app.setBox(e2000::GroupA, 0, "2");
        program.app.clickStageSave(e2000::GroupA);
        if (!files.crashed()) break;
        for (const Files& left : leftByCrash(files)) {
            SCOPED_TRACE(testing::Message() << "crash after file step " << crash);
            const bool kept = std::any_of(left.begin(), left.end(), [&](const auto& entry) {
                return (entry.first == path || entry.first.rfind(kState + "backups", 0) == 0) &&
                       entry.second.written == old;
            });
            EXPECT_TRUE(kept) << "the replaced results are nowhere";
        }
    }
}

// A discarded journal goes into the backups before a new journal takes its place.
TEST(JournalCrash, NoCrashDuringADiscardLosesTheOldJournal) {
    const std::string old =
        std::string(kJournalHeader) + formatRecord({'T', 7, e2000::GroupA, 0, "2"});
    for (long crash = 0;; ++crash) {
        test::CrashFileSystem files({{kState + "journal.txt", {old, old}}});
        files.crashAfter = crash;
        Program program(files);
        program.app.discardJournal();
        program.app.setBox(e2000::GroupB, 0, "1");
        if (!files.crashed()) break;
        for (const Files& left : leftByCrash(files)) {
            SCOPED_TRACE(testing::Message() << "crash after file step " << crash);
            const bool kept = std::any_of(left.begin(), left.end(), [&](const auto& entry) {
                return entry.first.rfind(kState, 0) == 0 && entry.second.written == old;
            });
            EXPECT_TRUE(kept) << "the discarded journal is nowhere";
        }
    }
}

}  // namespace
}  // namespace vexo
