// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/results_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace vexo {
namespace {

using test::TempFolder;
using Lines = std::vector<std::string>;

TEST(ResultsFileTest, EveryKindOfLineEndSplitsLines) {
    TempFolder dir;
    const struct {
        const char* bytes;
        Lines lines;
    } cases[] = {
        {"3\r\n0\r\n", {"3", "0"}},
        {"3\n0\n", {"3", "0"}},
        {"3\r0\r", {"3", "0"}},
        {"3\r\n0", {"3", "0"}},  // a last line without its end still counts
        {"\r\n\r\n\n\r", {"", "", "", ""}},
        {"", {}},
        {"1\r\r\n2", {"1", "", "2"}},
    };
    for (const auto& c : cases) {
        dir.write("f.txt", c.bytes);
        EXPECT_EQ(readResultLines(systemFileSystem(), dir.file("f.txt"), 12), c.lines) << c.bytes;
    }
}

TEST(ResultsFileTest, ReadsOnlyTheLinesAsked) {
    TempFolder dir;
    dir.write("f.txt", "1\r\n2\r\n3\r\n4\r\n");
    EXPECT_EQ(readResultLines(systemFileSystem(), dir.file("f.txt"), 2), (Lines{"1", "2"}));
}

TEST(ResultsFileTest, MissingFileGivesNoLines) {
    TempFolder dir;
    EXPECT_TRUE(readResultLines(systemFileSystem(), dir.file("absent.txt"), 12).empty());
    EXPECT_TRUE(readResultLines(systemFileSystem(), dir.path().string(), 12)
                    .empty());  // a folder is unreadable
}

TEST(ResultsFileTest, HugeLinesAndHugeFilesStayBounded) {
    TempFolder dir;
    // One endless line, then more lines that lie beyond the read budget: the budget ends inside
    // the first line, so nothing loads.
    std::string bytes(5 * 1024 * 1024, '7');
    bytes += "\r\n1\r\n";
    dir.write("big.txt", bytes);
    EXPECT_TRUE(readResultLines(systemFileSystem(), dir.file("big.txt"), 4).empty());
}

// Four lines may read 4 MiB. A line the budget stops in is left out, however much of it was
// read; one whose end is the budget's last byte is whole.
TEST(ResultsFileTest, ALineTheReadBudgetCutsIsLeftOut) {
    TempFolder dir;
    const std::size_t budget = 4 * kMaxScanBytesPerLine;
    const std::string box(kMaxBoxBytes, 'x');
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {std::string(budget - 2, 'x') + "\n15\r\n", {box}},           // "1" read, "5" beyond
        {std::string(budget - 4, 'x') + "\n1234\r\n", {box}},         // cut inside the digits
        {std::string(budget - 3, 'x') + "\n15\r\n", {box}},           // all digits, no end read
        {std::string(budget - 3, 'x') + "\n1\r\n7\r\n", {box, "1"}},  // its CR is the last byte
        {std::string(budget - 2, 'x') + "\n\r\n", {box, ""}},
    };
    for (const auto& c : cases) {
        dir.write("f.txt", c.bytes);
        EXPECT_EQ(readResultLines(systemFileSystem(), dir.file("f.txt"), 4), c.lines)
            << c.bytes.substr(budget - 5);
    }
}

TEST(ResultsFileTest, ALongLineIsCutAndTheLinesAfterItStillCount) {
    TempFolder dir;
    dir.write("long.txt", std::string(400'000, 'x') + "\r\n1\r\n2\r\n");
    const Lines lines = readResultLines(systemFileSystem(), dir.file("long.txt"), 12);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(kMaxBoxBytes, 'x'));
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], "2");
}

TEST(ResultsFileTest, BinaryBytesBecomeReplacementCharacters) {
    TempFolder dir;
    dir.write("bin.txt", std::string("\xFF\x00\xC3\xA9z\r\n\xE2\x82", 9));
    const Lines lines = readResultLines(systemFileSystem(), dir.file("bin.txt"), 4);
    EXPECT_EQ(lines,
              (Lines{std::string("\xEF\xBF\xBD\0\xC3\xA9z", 7), "\xEF\xBF\xBD\xEF\xBF\xBD"}));
}

TEST(ResultsFileTest, WritesCrLfAfterEveryLineAndRoundTripsUtf8) {
    TempFolder dir;
    const Lines lines = {"2", "", "Гол", "x y"};
    ASSERT_FALSE(
        writeResultsFile(systemFileSystem(), dir.file("f.txt"), resultsFileContent(lines)));
    EXPECT_EQ(dir.read("f.txt"), "2\r\n\r\nГол\r\nx y\r\n");
    EXPECT_EQ(readResultLines(systemFileSystem(), dir.file("f.txt"), 4), lines);
}

TEST(ResultsFileTest, CreatesAMissingFolder) {
    TempFolder dir;
    const std::string path = dir.file("deeper/vexo2000/f.txt");
    ASSERT_FALSE(writeResultsFile(systemFileSystem(), path, resultsFileContent({"1"})));
    EXPECT_EQ(readResultLines(systemFileSystem(), path, 1), Lines{"1"});
}

TEST(ResultsFileTest, AFailedSaveLeavesTheOldFileAndNoTemporary) {
    TempFolder dir;
    dir.write("f.txt", "old\r\n");
    // A folder where the file should be: the rename over it fails.
    std::filesystem::create_directory(dir.file("blocked.txt"));
    const auto failure =
        writeResultsFile(systemFileSystem(), dir.file("blocked.txt"), resultsFileContent({"new"}));
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->reason.empty());
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("blocked.txt")));

    // A folder that cannot exist, because a file stands in its place.
    EXPECT_TRUE(writeResultsFile(systemFileSystem(), dir.file("f.txt/inner.txt"),
                                 resultsFileContent({"new"})));
    EXPECT_EQ(dir.read("f.txt"), "old\r\n");

    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2);  // f.txt and blocked.txt only
}

}  // namespace
}  // namespace vexo
