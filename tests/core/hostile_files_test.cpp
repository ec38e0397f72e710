// SPDX-License-Identifier: GPL-3.0-or-later
// Files in the results files' places that are no plain results files: loads end at once, read
// a bounded number of bytes, and change nothing; saves keep links, modes and read-only files.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/data/results_file.h"
#include "core/data/tournament.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_file_system.h"
#include "tests/support/unprivileged.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using test::TestFileSystem;
using Lines = std::vector<std::string>;

constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;

// Load All and every stage's own Load, in a program whose boxes hold texts of their own: none
// of them may change, and nothing may be said.
void expectLoadsChangeNothing(const test::TempFolder& dir, FileSystem& files) {
    test::RecordingUi ui;
    Championship app(ui, dir.prefix(), systemRegistry(), systemStarter(), files);
    for (StageId s : euro2000().stageIds()) app.setBox(s, 1, "kept");
    ui.clear();
    app.clickLoadAll();
    for (StageId s : euro2000().stageIds()) app.clickStageLoad(s);
    for (StageId s : euro2000().stageIds()) EXPECT_EQ(app.boxText(s, 1), "kept") << indexOf(s);
    EXPECT_TRUE(ui.messages().empty());
}

std::string fileName(StageId stage) {
    return std::string(euro2000().stage(stage).fileName);
}

TEST(HostileFileTest, PipesDevicesAndFoldersLoadNothingAndNeverBlock) {
    test::TempFolder dir;
    ASSERT_EQ(mkfifo(dir.file(fileName(e2000::GroupA)).c_str(), 0666), 0);  // no writer
    ASSERT_EQ(mkfifo(dir.file(fileName(e2000::GroupB)).c_str(), 0666), 0);
    // A writer that keeps the pipe open and says nothing.
    const int silent = open(dir.file(fileName(e2000::GroupB)).c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(silent, 0);
    fs::create_symlink("/dev/zero", dir.file(fileName(e2000::GroupC)));
    fs::create_directory(dir.file(fileName(e2000::GroupD)));
    fs::create_symlink("/dev/null", dir.file(fileName(e2000::Quarter)));
    TestFileSystem files;
    expectLoadsChangeNothing(dir, files);
    EXPECT_EQ(files.bytesRead(), 0u);
    close(silent);
}

// A gigabyte of one line (a sparse file) reads at most what its lines may take and loads
// nothing, since its line is cut by that budget; a gigabyte of line ends reads no more than a
// chunk and gives the lines asked for.
TEST(HostileFileTest, AGigabyteReadsOnlyWhatTheLinesNeed) {
    test::TempFolder dir;
    const std::string oneLine = dir.file("one-line.txt");
    {
        const int fd = open(oneLine.c_str(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kGiB)), 0);
        close(fd);
    }
    {
        TestFileSystem files;
        EXPECT_TRUE(readResultLines(files, oneLine, 12).empty());
        EXPECT_LE(files.bytesRead(), 12 * kMaxScanBytesPerLine);
    }
    {
        TestFileSystem files;
        files.generate(dir.file("ends.txt"), "\r\n", kGiB);
        EXPECT_EQ(readResultLines(files, dir.file("ends.txt"), 16), Lines(16));
        EXPECT_LE(files.bytesRead(), std::uint64_t{1} << 16);
    }
}

TEST(HostileFileTest, AnUnreadableFileLoadsNothing) {
    if (test::ranAsNobody()) return;
    test::TempFolder dir;
    for (StageId s : euro2000().stageIds()) {
        dir.write(fileName(s), "1\r\n2\r\n");
        fs::permissions(dir.file(fileName(s)), fs::perms::none);
    }
    expectLoadsChangeNothing(dir, systemFileSystem());
}

// A box of 32767 bytes ends before a character that would cross its end, whatever its length.
TEST(HostileFileTest, ACharacterAcrossTheCutOfALongLineIsLeftOut) {
    test::TempFolder dir;
    const struct {
        std::size_t before;
        const char* character;
    } cases[] = {
        {kMaxBoxBytes - 1, "\xF0\x9F\x98\x80"}, {kMaxBoxBytes - 2, "\xF0\x9F\x98\x80"},
        {kMaxBoxBytes - 3, "\xF0\x9F\x98\x80"}, {kMaxBoxBytes - 2, "\xE2\x82\xAC"},
        {kMaxBoxBytes - 1, "\xD0\x93"},
    };
    for (const auto& c : cases) {
        const std::string kept(c.before, 'a');
        dir.write("long.txt", kept + c.character + "tail\r\n5\r\n");
        EXPECT_EQ(readResultLines(systemFileSystem(), dir.file("long.txt"), 2), (Lines{kept, "5"}))
            << c.before;
    }
    // A character that ends exactly at the cut stays.
    const std::string whole = std::string(kMaxBoxBytes - 4, 'a') + "\xF0\x9F\x98\x80";
    dir.write("exact.txt", whole + "z\r\n");
    EXPECT_EQ(readResultLines(systemFileSystem(), dir.file("exact.txt"), 1), Lines{whole});
}

// Saving through a symbolic link replaces the file it leads to, beside it, and keeps the link.
void expectSaveWritesThroughTheLink() {
    test::TempFolder dir;
    fs::create_directories(dir.file("data"));
    fs::create_directories(dir.file("elsewhere"));
    dir.write("elsewhere/real.txt", "old\r\n");
    fs::permissions(dir.file("elsewhere/real.txt"), fs::perms(0640));
    fs::create_symlink("../elsewhere/real.txt", dir.file("data/VexoRe1.txt"));
    test::RecordingUi ui;
    Championship app(ui, dir.file("data") + "/", systemRegistry(), systemStarter(),
                     systemFileSystem());
    app.setBox(e2000::Final, 0, "3");
    ui.clear();
    e2000::Save1(app);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(fs::is_symlink(dir.file("data/VexoRe1.txt")));
    EXPECT_EQ(dir.read("elsewhere/real.txt"), "3\r\n\r\n\r\n\r\n");
    EXPECT_EQ(fs::status(dir.file("elsewhere/real.txt")).permissions(), fs::perms(0640));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("elsewhere")), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("data")), {}), 1);
}

TEST(SaveModesTest, ASymbolicLinkIsWrittenThroughAndStays) {
    expectSaveWritesThroughTheLink();
}

TEST(SaveModesTest, ASymbolicLinkIsWrittenThroughAndStaysForAnUnprivilegedUser) {
    if (test::ranAsNobody()) return;
    expectSaveWritesThroughTheLink();
}

// Root may write a read-only file and does so, keeping its mode; anybody else may not, and the
// file stays as it was, with the texts still in their boxes.
void expectReadOnlyFileKeptOrItsModeKept() {
    test::TempFolder dir;
    dir.write("VexoRezA.txt", "old\r\n");
    fs::permissions(dir.file("VexoRezA.txt"), fs::perms(0444));
    test::RecordingUi ui;
    Championship app(ui, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    app.setBox(e2000::GroupA, 0, "2");
    ui.clear();
    e2000::SaveA(app);
    EXPECT_EQ(fs::status(dir.file("VexoRezA.txt")).permissions(), fs::perms(0444));
    if (geteuid() == 0) {
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_EQ(dir.read("VexoRezA.txt").substr(0, 3), "2\r\n");
    } else {
        EXPECT_EQ(dir.read("VexoRezA.txt"), "old\r\n");
        EXPECT_EQ(ui.messages(),
                  std::vector<std::string>{"The results could not be saved:\n" +
                                           dir.file("VexoRezA.txt") +
                                           ": Permission denied\nThe previous file was left "
                                           "unchanged."});
    }
    EXPECT_EQ(app.boxText(e2000::GroupA, 0), "2");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

TEST(SaveModesTest, AReadOnlyFileKeepsItsModeOrStaysAsItWas) {
    expectReadOnlyFileKeptOrItsModeKept();
}

TEST(SaveModesTest, AReadOnlyFileStaysAsItWasForAnUnprivilegedUser) {
    if (test::ranAsNobody()) return;
    expectReadOnlyFileKeptOrItsModeKept();
}

}  // namespace
}  // namespace vexo
#endif
