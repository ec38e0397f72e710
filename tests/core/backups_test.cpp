// SPDX-License-Identifier: GPL-3.0-or-later
// What the saves replace is kept: the backups, their names and generations, their failures,
// the listing and the restoring.
#include "core/journal/backups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "core/journal/backup_commands.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_file_system.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vexo {
namespace {

namespace fs = std::filesystem;
using test::TestFileSystem;

// 2026-12-25 00:33:49 UTC.
constexpr std::int64_t kChristmas = 1798158829;
const std::string kStamp = "20261225-003349";

struct TestClock : Clock {
    std::int64_t time = kChristmas;
    std::int64_t now() override { return time; }
};

std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

std::string emptyLines(int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += "\r\n";
    return bytes;
}

// A program whose saves keep backups in the state folder; the results files are in data.
class BackupsTest : public ::testing::Test {
protected:
    BackupsTest() { app.keepBackups(&backups); }

    std::string backupsFolder() const { return state.file("backups"); }
    std::set<std::string> backupNames() const { return entries(backupsFolder()); }
    std::string backup(const std::string& name) const { return state.read("backups/" + name); }
    // What the group A file holds once box 0 holds text.
    static std::string groupFile(const std::string& text) {
        return text + "\r\n" + emptyLines(GroupStage::kBoxCount - 1);
    }
    void saveGroupA(const std::string& text) {
        app.setBox(e2000::GroupA, 0, text);
        e2000::SaveA(app);
    }

    test::TempFolder data, state;
    TestClock clock;
    Backups backups{systemFileSystem(), state.prefix(), clock};
    test::RecordingUi ui;
    Championship app{ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem()};
};

TEST(BackupTimeStampTest, IsTheUtcTimeOfTheClock) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "19700101-000000"},
        {-1, "19691231-235959"},
        {951782400, "20000229-000000"},
        {kChristmas, "20261225-003349"},
        {253402300799, "99991231-235959"},
    };
    for (const auto& [time, stamp] : cases) EXPECT_EQ(backupTimeStamp(time), stamp) << time;
}

TEST_F(BackupsTest, ASaveThatChangesTheBytesKeepsTheReplacedFile) {
    data.write("VexoRezA.txt", "old\nbytes\r\n");
    saveGroupA("3");
    EXPECT_EQ(data.read("VexoRezA.txt"), groupFile("3"));
    EXPECT_EQ(backupNames(), std::set<std::string>{"VexoRezA.txt." + kStamp});
    EXPECT_EQ(backup("VexoRezA.txt." + kStamp), "old\nbytes\r\n");
    EXPECT_TRUE(ui.messages().empty());
}

// Nothing to keep: no backup, and the saves go on exactly as without backups.
TEST_F(BackupsTest, NoBackupWhereNothingIsLost) {
    data.write("VexoRezB.txt", "");
    data.write("VexoRezC.txt", groupFile("4"));
    app.setBox(e2000::GroupC, 0, "4");
    app.clickSaveAll();  // A and the knockout files are new, B is empty, C holds the same bytes
    EXPECT_TRUE(backupNames().empty());
    EXPECT_FALSE(fs::exists(backupsFolder()));
    EXPECT_EQ(data.read("VexoRezB.txt"), emptyLines(12));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(BackupsTest, EachFileKeepsItsLast30Generations) {
    data.write("VexoRezA.txt", "first\r\n");
    state.write("notes.txt", "mine");  // what is no backup of A stays
    fs::create_directories(backupsFolder());
    state.write("backups/VexoRezB.txt.20000101-000000", "B");
    state.write("backups/journal.20000101-000000", "J");
    for (int i = 0; i < 31; ++i) {
        saveGroupA(std::to_string(i));
        clock.time += 61;
    }
    std::set<std::string> expected = {"VexoRezB.txt.20000101-000000", "journal.20000101-000000"};
    for (int i = 1; i <= 30; ++i)
        expected.insert("VexoRezA.txt." + backupTimeStamp(kChristmas + 61 * i));
    EXPECT_EQ(backupNames(), expected);
    // The oldest, "first", went; the newest holds what the 30th save wrote.
    EXPECT_EQ(backup("VexoRezA.txt." + backupTimeStamp(kChristmas + 61 * 30)), groupFile("29"));
    EXPECT_EQ(state.read("notes.txt"), "mine");
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(BackupsTest, NamesTakenInOneSecondGetANumber) {
    data.write("VexoRezA.txt", "first\r\n");
    for (const char* text : {"1", "2", "3"}) saveGroupA(text);
    const std::string base = "VexoRezA.txt." + kStamp;
    EXPECT_EQ(backupNames(), (std::set<std::string>{base, base + ".2", base + ".3"}));
    EXPECT_EQ(backup(base), "first\r\n");
    EXPECT_EQ(backup(base + ".3"), groupFile("2"));
    std::vector<Backups::Entry> listed;
    ASSERT_FALSE(backups.list(listed));
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].name, base + ".3");
    EXPECT_EQ(listed[2].name, base);
}

// A file larger than a backup holds is not read to its end, and the save tells it was not kept.
TEST(BackupLimitTest, AHugeFileIsNotKeptAndTheSaveSaysSo) {
    TestFileSystem files;
    test::TempFolder data, state;
    TestClock clock;
    Backups backups(files, state.prefix(), clock);
    test::RecordingUi ui;
    Championship app{ui, data.prefix(), systemRegistry(), systemStarter(), files};
    app.keepBackups(&backups);
    data.write("VexoRe1.txt", "x");
    files.generate(data.file("VexoRe1.txt"), "1\r\n", std::uint64_t{1} << 40);
    e2000::Save1(app);
    EXPECT_LE(files.bytesRead(), Backups::kMaxBytes + (1u << 16));
    EXPECT_EQ(data.read("VexoRe1.txt"), emptyLines(4));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{
                                 "The results were saved, but the replaced results were not kept "
                                 "as a backup:\n" +
                                 data.file("VexoRe1.txt") + ": The file is larger than 16 MiB"});
    EXPECT_TRUE(entries(state.file("backups")).empty());
}

// Fails step 0, 1, 2 ... of a save with its backup until both go through. A failing step of the
// backup still saves and says the replaced file was not kept; a failing step of the save is
// told as without backups, and leaves no backup behind (nothing was replaced), but for the sync
// of the folder after the rename, which leaves the new file and its backup; no step leaves a
// temporary file.
TEST(BackupFaultTest, EveryFailingStepStillSavesOrKeepsTheOldFile) {
    const std::string oldBytes = "old\r\n";
    int step = 0;
    bool replacedOnce = false;
    for (;; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        TestFileSystem files;
        test::TempFolder data, state;
        TestClock clock;
        Backups backups(files, state.prefix(), clock);
        test::RecordingUi ui;
        Championship app{ui, data.prefix(), systemRegistry(), systemStarter(), files};
        app.keepBackups(&backups);
        data.write("VexoRezD.txt", oldBytes);
        app.setBox(e2000::GroupD, 0, "5");
        files.failStep(step);
        e2000::SaveD(app);
        const std::string path = data.file("VexoRezD.txt");
        const std::set<std::string> kept = entries(state.file("backups"));
        EXPECT_EQ(entries(data.path()), std::set<std::string>{"VexoRezD.txt"});
        if (!files.injected()) {
            EXPECT_TRUE(ui.messages().empty());
            EXPECT_EQ(kept, std::set<std::string>{"VexoRezD.txt." + kStamp});
            break;
        }
        ASSERT_LE(ui.messages().size(), 1u);
        if (data.read("VexoRezD.txt") == oldBytes) {
            EXPECT_TRUE(kept.empty());
            const bool told = files.failedCall() != "inspect";
            EXPECT_EQ(ui.messages()[0],
                      saveFailureMessage(
                          {{path,
                            {TestFileSystem::kInjected,
                             told ? SaveFailure::OldFile::Kept : SaveFailure::OldFile::None}}}));
            continue;
        }
        EXPECT_EQ(data.read("VexoRezD.txt"), "5\r\n" + emptyLines(11));
        const std::string replaced = saveFailureMessage(
            {{path, {TestFileSystem::kInjected, SaveFailure::OldFile::Replaced}}});
        if (!ui.messages().empty() && ui.messages()[0] == replaced) {
            // The results folder's sync failed: the new file stands, and so does the backup.
            EXPECT_EQ(kept, std::set<std::string>{"VexoRezD.txt." + kStamp});
            replacedOnce = true;
            continue;
        }
        if (ui.messages().empty()) {
            // A step that did not matter (closing the old file once read, looking for older
            // generations): the backup stands all the same.
            EXPECT_EQ(kept, std::set<std::string>{"VexoRezD.txt." + kStamp});
            EXPECT_EQ(state.read("backups/VexoRezD.txt." + kStamp), oldBytes);
        } else {
            EXPECT_EQ(ui.messages()[0],
                      "The results were saved, but the replaced results were not kept as a "
                      "backup:\n" +
                          path + ": " + TestFileSystem::kInjected);
            EXPECT_TRUE(kept.empty());
        }
    }
    EXPECT_GE(step, 20);  // the backup's steps and then the save's were walked
    EXPECT_TRUE(replacedOnce);
}

// Where the folder takes no temporary, the file is written in place: a save that fails before
// touching it leaves no backup, one that fails half way keeps the backup of what it damaged.
TEST(BackupFaultTest, ASaveThatDamagesTheFileKeepsItsBackup) {
    const std::string oldBytes = "old\r\n";
    bool damagedOnce = false;
    for (int step = 0;; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        TestFileSystem files;  // the results files'; the backups go to the disk unhindered
        files.refuseTemporaries();
        test::TempFolder data, state;
        TestClock clock;
        Backups backups(systemFileSystem(), state.prefix(), clock);
        test::RecordingUi ui;
        Championship app{ui, data.prefix(), systemRegistry(), systemStarter(), files};
        app.keepBackups(&backups);
        data.write("VexoRe12.txt", oldBytes);
        app.setBox(e2000::Semi, 0, "6");
        files.failStep(step);
        e2000::Save12(app);
        const std::set<std::string> kept = entries(state.file("backups"));
        if (!files.injected()) {
            EXPECT_EQ(kept, std::set<std::string>{"VexoRe12.txt." + kStamp});
            EXPECT_TRUE(ui.messages().empty());
            break;
        }
        const std::string bytes = data.read("VexoRe12.txt");
        if (bytes == oldBytes) {
            EXPECT_TRUE(kept.empty());
        } else if (bytes != "6\r\n" + emptyLines(7)) {
            ASSERT_EQ(ui.messages().size(), 1u);
            EXPECT_NE(ui.messages()[0].find("VexoRe12.txt was being written in place and may be "
                                            "incomplete."),
                      std::string::npos);
            EXPECT_EQ(kept, std::set<std::string>{"VexoRe12.txt." + kStamp});
            EXPECT_EQ(state.read("backups/VexoRe12.txt." + kStamp), oldBytes);
            damagedOnce = true;
        }
    }
    EXPECT_TRUE(damagedOnce);
}

#ifndef _WIN32
// The system's own reasons, as POSIX words them.
TEST_F(BackupsTest, AFailedSaveAndAnUnkeptBackupAreToldTogether) {
    data.write("VexoRezA.txt", "old A\r\n");
    data.write("VexoRezB.txt", "old B\r\n");
    fs::create_directories(data.file("VexoRe1.txt"));  // a folder: that save fails
    state.write("backups", "a file where the folder should be");
    app.setBox(e2000::GroupA, 0, "1");
    app.clickSaveAll();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(
        ui.messages()[0],
        saveFailureMessage(
            {{data.file("VexoRe1.txt"), {"Not a regular file", SaveFailure::OldFile::Kept}}}) +
            "\nThe replaced results were not kept as a backup:\n" + data.file("VexoRezA.txt") +
            ": Not a directory\n" + data.file("VexoRezB.txt") + ": Not a directory");
    EXPECT_EQ(data.read("VexoRezA.txt"), groupFile("1"));
}

#endif

TEST_F(BackupsTest, TheListingNamesEachBackupItsTimeAndItsScores) {
    fs::create_directories(backupsFolder());
    state.write("backups/VexoRezA.txt.20000610-120000", "2\r\n1\r\nx\r\n\r\n3\r\n3\r\n");
    state.write("backups/VexoRe1.txt.20000702-200000.2", "2\n1\n\n10\n9\n");
    state.write("backups/journal.20000702-200000", "not read");
    // As earlier versions named a second journal discarded in one second.
    state.write("backups/journal.20000610-120000-2", "not read");
    // Not backups: other names, impossible times, a sequence that is never written.
    for (const char* name :
         {"VexoRezA.txt", "VexoRezA.txt.20001310-120000", "VexoRezA.txt.20000610-240000",
          "VexoRezA.txt.20000610-120000.1", "VexoRezA.txt.20000610-120000.02",
          "VexoRezA.txt.20000610-12000", "VexoRezE.txt.20000610-120000",
          "VexoRezA.txt.20000610-120000-2", "journal.20000610-120000-1",
          "journal.20000610-120000-02", ".VexoRezA.txt.20000610-120000.Ab12Cd"})
        state.write(std::string("backups/") + name, "1\r\n");
    fs::create_directories(state.file("backups/VexoRezB.txt.20000610-120000"));
#ifndef _WIN32
    // Windows takes this for the same name as the backup of A.
    state.write("backups/vexoreza.txt.20000610-120000", "1\r\n");
    fs::create_symlink(state.file("backups/VexoRezA.txt.20000610-120000"),
                       state.file("backups/VexoRezC.txt.20000610-120000"));
#endif
    const CommandOutcome listed = listBackups(backups);
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.err, "");
    EXPECT_EQ(listed.out, "Backups in " + backups.folder() +
                              ", newest first:\n"
                              "VexoRe1.txt.20000702-200000.2  2000-07-02 20:00:00 UTC  "
                              "VexoRe1.txt, 2 of 4 boxes hold a score\n"
                              "journal.20000702-200000        2000-07-02 20:00:00 UTC  "
                              "discarded journal\n"
                              "journal.20000610-120000-2      2000-06-10 12:00:00 UTC  "
                              "discarded journal\n"
                              "VexoRezA.txt.20000610-120000   2000-06-10 12:00:00 UTC  "
                              "VexoRezA.txt, 4 of 12 boxes hold a score\n");
}

TEST_F(BackupsTest, NoBackupsAreListedAsSuch) {
    const CommandOutcome listed = listBackups(backups);
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "No backups in " + backups.folder() + "\n");
}

// The user's mishap: the program starts empty, Save All replaces a whole championship with
// empty lines, and each file's backup brings it back byte for byte.
TEST_F(BackupsTest, SaveAllRightAfterAStartIsUndoneByRestoringItsBackups) {
    const test::TempFolder examples;  // the real results of 2000
    for (const StageFacts& stage : euro2000().stages()) {
        const std::string name(stage.fileName);
        fs::copy_file(std::string(VEXO_EXAMPLES_DIR) + name, data.file(name));
        fs::copy_file(data.file(name), examples.file(name));
    }
    app.clickSaveAll();
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(data.read("VexoRezA.txt"), emptyLines(12));
    EXPECT_EQ(backupNames().size(), 7u);

    clock.time += 600;
    for (const StageFacts& stage : euro2000().stages()) {
        const std::string file(stage.fileName);
        const CommandOutcome restored = restoreBackup(backups, file + "." + kStamp, data.prefix());
        EXPECT_EQ(restored.exitCode, 0) << restored.err;
        const std::string keptAs = file + "." + backupTimeStamp(clock.time);
        EXPECT_EQ(restored.out, "Restored " + data.file(file) + " from " + file + "." + kStamp +
                                    ". What it replaced is kept as " + keptAs + ".\n");
        EXPECT_EQ(restored.err, "");
        EXPECT_EQ(data.read(file), examples.read(file)) << file;
        // What the restore replaced can itself be put back.
        EXPECT_EQ(backup(keptAs), emptyLines(stage.lineCount));
    }
    EXPECT_EQ(backupNames().size(), 14u);
    // Restoring what is there already changes nothing and keeps nothing more.
    EXPECT_EQ(restoreBackup(backups, "VexoRe1.txt." + kStamp, data.prefix()).exitCode, 0);
    EXPECT_EQ(backupNames().size(), 14u);
}

// A name is looked up among the backups, never taken as a path.
TEST_F(BackupsTest, ANameThatIsNoBackupsIsRefusedInOneLine) {
    data.write("VexoRezA.txt", "old\r\n");
    saveGroupA("1");
    const std::string name = "VexoRezA.txt." + kStamp;
    state.write("backups/journal." + kStamp, "J");
    fs::create_directories(state.file("backups/VexoRezB.txt." + kStamp));
    state.write("elsewhere", "1\r\n");
#ifndef _WIN32
    fs::create_symlink(state.file("elsewhere"), state.file("backups/VexoRezC.txt." + kStamp));
#endif
    const std::string folder = backups.folder();
    const std::pair<std::string, std::string> cases[] = {
        {"", "There is no backup called \"\" in " + folder},
        {"..", "There is no backup called \"..\" in " + folder},
        {"../elsewhere", "There is no backup called \"../elsewhere\" in " + folder},
        {folder + name, "There is no backup called \"" + folder + name + "\" in " + folder},
        {"./" + name, "There is no backup called \"./" + name + "\" in " + folder},
        {"VexoRezA.txt.20000101-000000",
         "There is no backup called \"VexoRezA.txt.20000101-000000\" in " + folder},
        {"VexoRezB.txt." + kStamp,
         "There is no backup called \"VexoRezB.txt." + kStamp + "\" in " + folder},
        {"VexoRezC.txt." + kStamp,
         "There is no backup called \"VexoRezC.txt." + kStamp + "\" in " + folder},
        {"journal." + kStamp, "journal." + kStamp +
                                  " is a discarded journal, not a results file: it cannot be "
                                  "restored"},
    };
    const std::set<std::string> before = backupNames();
    for (const auto& [given, reason] : cases) {
        const CommandOutcome refused = restoreBackup(backups, given, data.prefix());
        EXPECT_EQ(refused.exitCode, 2) << given;
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "vexo2000: " + reason + "\n");
    }
    EXPECT_EQ(backupNames(), before);
    EXPECT_EQ(data.read("VexoRezA.txt"), groupFile("1"));
    EXPECT_EQ(entries(data.path()), std::set<std::string>{"VexoRezA.txt"});
}

#ifndef _WIN32
// A restore that cannot write the results file says so, and keeps the file and the backup.
TEST_F(BackupsTest, ARestoreThatCannotSaveFails) {
    data.write("VexoRezA.txt", "old\r\n");
    saveGroupA("1");
    const std::string name = "VexoRezA.txt." + kStamp;
    test::TempFolder other;
    other.write("plain", "x");
    const CommandOutcome failed = restoreBackup(backups, name, other.file("plain") + "/");
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_EQ(failed.err, "vexo2000: " + name + " was not restored. The results could not be " +
                              "saved:\n" + other.file("plain") +
                              "/VexoRezA.txt: Not a directory\n");
    EXPECT_EQ(backup(name), "old\r\n");
}

#endif

}  // namespace
}  // namespace vexo
