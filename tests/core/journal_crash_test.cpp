// SPDX-License-Identifier: GPL-3.0-or-later
// The program dies after any step of its file writes, killed or by a power cut: the next start
// gives back the unsaved texts as they stood before or after the change being made, and each
// results file is as it was before or after its save, never a mix.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "core/app/championship.h"
#include "core/journal/journal.h"
#include "tests/support/crash_file_system.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"

namespace vexo {
namespace {

using Texts = std::map<std::pair<StageId, int>, std::string>;
using Files = std::map<std::string, test::CrashFileSystem::File>;
const std::string kData = "/data/", kState = "/state/";
const std::vector<StageId> kGroups = {StageId::GroupA, StageId::GroupB, StageId::GroupC};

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

// What a user gets back at the next start: a stage the journal holds from the journal,
// restored; any other from its results file, loaded.
Texts recoveredFrom(const Files& left) {
    test::CrashFileSystem files;
    files.files = left;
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
        type(StageId::GroupA, 0, "2"),
        type(StageId::GroupA, 1, "1"),
        type(StageId::GroupB, 0, "3"),
        {[](Championship& app) { app.clickStageSave(StageId::GroupA); }},
        type(StageId::GroupA, 1, "0"),  // after its save: the journal takes the stage whole
        type(StageId::GroupC, 4, "1"),
        type(StageId::GroupB, 0, ""),
        {[](Championship& app) { app.clickSaveAll(); }},
        type(StageId::GroupC, 4, "4"),
        type(StageId::GroupC, 5, "4"),
    };
    // The boxes' texts after each step, and each results file's contents along the way.
    std::vector<Texts> after = {{}};
    std::map<std::string, std::set<std::string>> fileVersions;
    long total = 0;
    {
        test::CrashFileSystem files;
        test::FixedClock clock;
        test::RecordingUi ui;
        Journal journal(files, kState, clock);
        Championship app(ui, kData, systemRegistry(), systemStarter(), files);
        app.keepJournal(&journal);
        for (const Step& s : steps) {
            s.act(app);
            after.push_back(after.back());
            s.model(after.back());
            for (const auto& [path, file] : files.files)
                if (path.rfind(kData, 0) == 0) fileVersions[path].insert(file.written);
        }
        ASSERT_TRUE(ui.messages().empty());
        total = files.steps();
    }
    for (long crash = 0; crash < total; ++crash) {
        test::CrashFileSystem files;
        files.crashAfter = crash;
        test::FixedClock clock;
        test::RecordingUi ui;
        Journal journal(files, kState, clock);
        Championship app(ui, kData, systemRegistry(), systemStarter(), files);
        app.keepJournal(&journal);
        std::size_t dying = 0;  // the step the crash fell in
        while (dying < steps.size() && !files.crashed()) steps[dying++].act(app);
        for (const Files& left : {files.afterKill(), files.afterPowerCut()}) {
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

}  // namespace
}  // namespace vexo
