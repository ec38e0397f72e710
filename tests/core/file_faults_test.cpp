// SPDX-License-Identifier: GPL-3.0-or-later
// Saves that fail at every step of the file layer, and the real failures a test can bring about.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_file_system.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/unprivileged.h"
#endif

namespace vexo {
namespace {

namespace fs = std::filesystem;
using test::TestFileSystem;

std::string resultsFileName(StageId stage) {
    return std::string(euro2000().stage(stage).fileName);
}

std::set<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

std::string oldBytes(StageId stage) {
    return "old " + resultsFileName(stage) + "\r\n";
}

// A program with a typed text in every stage, and what its Save All writes.
struct TypedProgram {
    TypedProgram(const std::string& folder, FileSystem& files)
        : app(ui, folder, systemRegistry(), systemStarter(), files) {
        for (StageId s : euro2000().stageIds()) app.setBox(s, 0, "7" + resultsFileName(s));
        ui.clear();
    }
    std::string newBytes(StageId stage) {
        std::string bytes;
        for (int b = 0; b < app.boxCount(stage); ++b) bytes += app.boxText(stage, b) + "\r\n";
        return bytes;
    }
    void expectTextsKept() {
        for (StageId s : euro2000().stageIds())
            EXPECT_EQ(app.boxText(s, 0), "7" + resultsFileName(s));
    }
    test::RecordingUi ui;
    Championship app;
};

const char* const kKept = "The previous file was left unchanged.";

// Fails step 0, 1, 2 ... of a stage's save until the save goes through: every failure leaves
// the old file byte for byte (or no file, where there was none), no temporary, the texts in
// their boxes, and a message that names the file and the reason; but a failing sync of the
// folder after the rename, which leaves the new file and says it may not survive a power cut.
TEST(FaultWalkTest, EveryFailingStepOfAStageSaveKeepsTheOldFile) {
    for (const bool hadFile : {true, false}) {
        int step = 0;
        for (;; ++step) {
            SCOPED_TRACE("step " + std::to_string(step) + (hadFile ? ", old file" : ", no file"));
            test::TempFolder dir;
            if (hadFile) dir.write("VexoRe14.txt", oldBytes(e2000::Quarter));
            TestFileSystem files;
            TypedProgram program(dir.prefix(), files);
            const std::set<std::string> before = entries(dir.path());
            files.failStep(step);
            program.app.clickStageSave(e2000::Quarter);
            if (!files.injected()) {
                EXPECT_EQ(dir.read("VexoRe14.txt"), program.newBytes(e2000::Quarter));
                EXPECT_TRUE(program.ui.messages().empty());
                break;
            }
            program.expectTextsKept();
            const std::string path = dir.file("VexoRe14.txt");
            if (files.failedCall() == "syncFolder") {
                EXPECT_EQ(dir.read("VexoRe14.txt"), program.newBytes(e2000::Quarter));
                EXPECT_EQ(program.ui.messages(),
                          std::vector<std::string>{"The results could not be saved:\n" + path +
                                                   ": " + TestFileSystem::kInjected +
                                                   "\nVexoRe14.txt was replaced, but may be lost "
                                                   "if the power fails."});
                continue;
            }
            EXPECT_EQ(entries(dir.path()), before);
            EXPECT_EQ(dir.read("VexoRe14.txt"), hadFile ? oldBytes(e2000::Quarter) : "");
            // The first step looks at the file: when it fails, whether there was one is unknown.
            const bool told = hadFile && files.failedCall() != "inspect";
            const std::string expected = "The results could not be saved:\n" + path + ": " +
                                         TestFileSystem::kInjected +
                                         (told ? std::string("\n") + kKept : "");
            EXPECT_EQ(program.ui.messages(), std::vector<std::string>{expected});
        }
        EXPECT_GE(step, hadFile ? 10 : 8);  // every step of the way was walked
    }
}

TEST(FaultWalkTest, EveryFailingStepOfSaveAllKeepsThatFileAndSavesTheOthers) {
    for (int step = 0;; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        test::TempFolder dir;
        for (StageId s : euro2000().stageIds()) dir.write(resultsFileName(s), oldBytes(s));
        TestFileSystem files;
        TypedProgram program(dir.prefix(), files);
        const std::set<std::string> before = entries(dir.path());
        files.failStep(step);
        program.app.clickSaveAll();
        if (!files.injected()) {
            for (StageId s : euro2000().stageIds())
                EXPECT_EQ(dir.read(resultsFileName(s)), program.newBytes(s));
            EXPECT_GE(step, 7 * 10);
            break;
        }
        program.expectTextsKept();
        if (files.failedCall() == "syncFolder") {
            for (StageId s : euro2000().stageIds())
                EXPECT_EQ(dir.read(resultsFileName(s)), program.newBytes(s));
            ASSERT_EQ(program.ui.messages().size(), 1u);
            EXPECT_NE(
                program.ui.messages()[0].find("replaced, but may be lost if the power fails."),
                std::string::npos);
            continue;
        }
        EXPECT_EQ(entries(dir.path()), before);
        std::vector<StageId> kept;
        for (StageId s : euro2000().stageIds()) {
            const std::string bytes = dir.read(resultsFileName(s));
            if (bytes == oldBytes(s)) {
                kept.push_back(s);
            } else {
                EXPECT_EQ(bytes, program.newBytes(s));
            }
        }
        ASSERT_EQ(kept.size(), 1u);
        const bool told = files.failedCall() != "inspect";
        const std::string expected =
            "The results could not be saved:\n" + dir.file(resultsFileName(kept[0])) + ": " +
            TestFileSystem::kInjected + (told ? "\n" + std::string(kKept) : "");
        EXPECT_EQ(program.ui.messages(), std::vector<std::string>{expected});
    }
}

// Where the folder refuses the temporary, the file is written in place: a failure before the
// file is opened keeps it, a later one is told as such.
TEST(FaultWalkTest, WritingInPlaceTellsWhetherTheFileWasTouched) {
    for (int step = 0;; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        test::TempFolder dir;
        dir.write("VexoRe1.txt", oldBytes(e2000::Final));
        TestFileSystem files;
        TypedProgram program(dir.prefix(), files);
        const std::set<std::string> before = entries(dir.path());
        files.refuseTemporaries();
        files.failStep(step);
        program.app.clickStageSave(e2000::Final);
        EXPECT_EQ(entries(dir.path()), before);
        if (!files.injected()) {
            EXPECT_EQ(dir.read("VexoRe1.txt"), program.newBytes(e2000::Final));
            EXPECT_TRUE(program.ui.messages().empty());
            break;
        }
        program.expectTextsKept();
        ASSERT_EQ(program.ui.messages().size(), 1u);
        const std::string message = program.ui.messages()[0];
        EXPECT_NE(message.find(dir.file("VexoRe1.txt") + ": " + TestFileSystem::kInjected),
                  std::string::npos);
        if (dir.read("VexoRe1.txt") == oldBytes(e2000::Final)) {
            const bool told = files.failedCall() != "inspect";
            EXPECT_EQ(message.find(kKept) != std::string::npos, told) << message;
        } else {
            EXPECT_NE(message.find("VexoRe1.txt was being written in place and may be incomplete."),
                      std::string::npos)
                << message;
        }
    }
}

#ifndef _WIN32

TEST(RealFaultTest, ADataFolderThatIsAFileFailsToSaveAndLoadsNothing) {
    test::TempFolder dir;
    dir.write("plain", "x");
    test::RecordingUi ui;
    Championship app(ui, dir.file("plain") + "/", systemRegistry(), systemStarter(),
                     systemFileSystem());
    app.setBox(e2000::GroupA, 0, "1");
    app.clickLoadAll();
    EXPECT_EQ(app.boxText(e2000::GroupA, 0), "1");
    app.clickStageSave(e2000::GroupA);
    EXPECT_EQ(ui.messages(),
              std::vector<std::string>{"The results could not be saved:\n" + dir.file("plain") +
                                       "/VexoRezA.txt: Not a directory"});
    EXPECT_EQ(dir.read("plain"), "x");
}

TEST(RealFaultTest, AFolderRemovedAfterLoadingIsMadeAgainBySaving) {
    test::TempFolder dir;
    fs::create_directories(dir.file("data"));
    dir.write("data/VexoRezB.txt", "2\r\n0\r\n");
    test::RecordingUi ui;
    Championship app(ui, dir.file("data") + "/", systemRegistry(), systemStarter(),
                     systemFileSystem());
    e2000::LoadB(app);
    fs::remove_all(dir.file("data"));
    e2000::SaveB(app);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(dir.read("data/VexoRezB.txt").substr(0, 6), "2\r\n0\r\n");
}

// A folder one may not write: a new file cannot be made; a file one may write is written in
// place; a file one may not write stays as it is.
TEST(RealFaultTest, AFolderThatMayNotBeWritten) {
    if (test::ranAsNobody()) return;
    test::TempFolder dir;
    dir.write("VexoRezC.txt", "old\r\n");
    dir.write("VexoRezD.txt", "old\r\n");
    fs::permissions(dir.file("VexoRezC.txt"), fs::perms(0666));
    fs::permissions(dir.file("VexoRezD.txt"), fs::perms(0444));
    fs::permissions(dir.path(), fs::perms(0555));
    TypedProgram program(dir.prefix(), systemFileSystem());
    program.app.clickSaveAll();
    fs::permissions(dir.path(), fs::perms(0755));

    EXPECT_EQ(dir.read("VexoRezC.txt"), program.newBytes(e2000::GroupC));
    EXPECT_EQ(fs::status(dir.file("VexoRezC.txt")).permissions(), fs::perms(0666));
    EXPECT_EQ(dir.read("VexoRezD.txt"), "old\r\n");
    EXPECT_EQ(entries(dir.path()), (std::set<std::string>{"VexoRezC.txt", "VexoRezD.txt"}));
    std::string expected = "The results could not be saved:\n";
    for (StageId s : euro2000().stageIds()) {
        if (s != e2000::GroupC) expected += dir.file(resultsFileName(s)) + ": Permission denied\n";
    }
    expected += "The previous file of VexoRezD.txt was left unchanged.";
    EXPECT_EQ(program.ui.messages(), std::vector<std::string>{expected});
    program.expectTextsKept();
}

// A small file system, filled up: the save fails for want of space and the old file stays.
TEST(RealFaultTest, AFullDiskKeepsTheOldFile) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
    test::TempFolder dir;
    const std::string mountPoint = dir.file("small");
    fs::create_directory(mountPoint);
    if (mount("vexo-test", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "this system does not let the test mount a tmpfs";
    const std::string folder = mountPoint + "/";
    {
        std::ofstream(folder + "VexoRe14.txt", std::ios::binary) << "old\r\n";
        std::ofstream filler(folder + "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
    }
    test::RecordingUi ui;
    Championship app(ui, folder, systemRegistry(), systemStarter(), systemFileSystem());
    app.setBox(e2000::Quarter, 0, "5");
    ui.clear();
    e2000::Save14(app);
    const std::set<std::string> after = entries(mountPoint);
    std::string bytes;
    {
        std::ifstream in(folder + "VexoRe14.txt", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Nothing of it may stay open, or the mount outlives the test.
    EXPECT_EQ(umount(mountPoint.c_str()), 0) << std::strerror(errno);

    EXPECT_EQ(bytes, "old\r\n");
    EXPECT_EQ(after, (std::set<std::string>{"VexoRe14.txt", "filler"}));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"The results could not be saved:\n" + folder +
                                                      "VexoRe14.txt: No space left on "
                                                      "device\n" +
                                                      kKept});
}

#endif

}  // namespace
}  // namespace vexo
