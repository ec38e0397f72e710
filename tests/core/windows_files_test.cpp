// SPDX-License-Identifier: GPL-3.0-or-later
// Windows only: the results files in the root of drive C, through the system's own file calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/data/data_folder.h"
#include "core/data/tournament.h"
#include "tests/support/recording_ui.h"

namespace vexo {
namespace {

std::string emptyLines(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "\r\n";
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

bool fileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::set<std::string> rootEntries() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("c:\\"))
        names.insert(entry.path().filename().string());
    return names;
}

// The tests own the seven results files in c:\ while they run: any that were there before are
// put aside and put back at the end, and whatever the tests made is removed.
class WindowsFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (StageId stage : euro2000().stageIds()) {
            const std::string path = pathOf(stage);
            if (!fileExists(path)) continue;
            saved_[indexOf(stage)] = readFile(path);
            removeFile(path);
        }
    }
    void TearDown() override {
        for (StageId stage : euro2000().stageIds()) {
            const std::string path = pathOf(stage);
            removeFile(path);
            removeFile(path + ".saving");
            if (const auto& bytes = saved_[indexOf(stage)]) writeFile(path, *bytes);
        }
    }
    static std::string pathOf(StageId stage) {
        return std::string("c:\\") + std::string(euro2000().stage(stage).fileName);
    }
    static void removeFile(const std::string& path) { DeleteFileA(path.c_str()); }

    test::RecordingUi ui;
    Championship app{ui, defaultDataFolder(), systemRegistry(), systemStarter(),
                     systemFileSystem()};

private:
    std::array<std::optional<std::string>, 7> saved_;  // by stage of the 2000 championship
};

TEST_F(WindowsFilesTest, StageSaveWritesTheExactBytesAtTheRootOfDriveC) {
    ASSERT_EQ(defaultDataFolder(), "c:\\");
    app.group(e2000::GroupA).setBox(0, "2");
    app.group(e2000::GroupA).setBox(1, "1");
    app.clickStageSave(e2000::GroupA);
    EXPECT_TRUE(ui.messages().empty());
    const std::string bytes = readFile("c:\\VexoRezA.txt");
    EXPECT_EQ(bytes, "2\r\n1\r\n" + emptyLines(10));
    EXPECT_EQ(bytes.size(), 26u);
    EXPECT_FALSE(fileExists("c:\\VexoRezB.txt"));  // only the stage that was saved
}

TEST_F(WindowsFilesTest, SaveAllWritesEveryStageUnderItsOwnName) {
    const std::pair<StageId, const char*> typed[] = {
        {e2000::GroupA, "1"},  {e2000::GroupB, "2"}, {e2000::GroupC, "3"}, {e2000::GroupD, "4"},
        {e2000::Quarter, "5"}, {e2000::Semi, "6"},   {e2000::Final, "7"}};
    for (const auto& [stage, text] : typed) app.setBox(stage, 0, text);
    ui.clear();
    app.clickSaveAll();
    EXPECT_TRUE(ui.messages().empty());
    const std::pair<const char*, int> files[] = {{"c:\\VexoRezA.txt", 12}, {"c:\\VexoRezB.txt", 12},
                                                 {"c:\\VexoRezC.txt", 12}, {"c:\\VexoRezD.txt", 12},
                                                 {"c:\\VexoRe14.txt", 16}, {"c:\\VexoRe12.txt", 8},
                                                 {"c:\\VexoRe1.txt", 4}};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const auto& [path, lines] = files[i];
        EXPECT_EQ(readFile(path), typed[i].second + emptyLines(lines)) << path;
    }
}

TEST_F(WindowsFilesTest, LoadReadsTheFileBackThroughTheScoreRules) {
    writeFile("c:\\VexoRezA.txt", "2\r\n1\r\n" + emptyLines(8) + "0\r\n3\r\n");
    e2000::LoadA(app);
    const GroupStage& g = app.group(e2000::GroupA);
    EXPECT_EQ(g.Text0(0), "2");
    EXPECT_EQ(g.Text1(0), "1");
    EXPECT_EQ(g.lebA(0), "2:1");
    EXPECT_EQ(g.lebB(0), "1:2");
    EXPECT_EQ(g.lebA(5), "0:3");
    EXPECT_EQ(g.lebA(1), "");
    EXPECT_TRUE(ui.messages().empty());
}

// Another program holding the file open, without sharing it or sharing only reading, keeps the
// rename from replacing it. (The read-only attribute would too on Windows, but Wine 8 renames
// over a read-only file.)
TEST_F(WindowsFilesTest, AFailedSaveKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string path = "c:\\VexoRezB.txt";
    const std::pair<DWORD, const char*> holders[] = {{0, "3"}, {FILE_SHARE_READ, "4"}};
    for (const auto& [share, typed] : holders) {
        SCOPED_TRACE("share mode " + std::to_string(share));
        ui.clear();
        writeFile(path, "old\r\n");
        const HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        const std::set<std::string> before = rootEntries();
        app.group(e2000::GroupB).setBox(0, typed);
        app.clickStageSave(e2000::GroupB);
        const std::set<std::string> after = rootEntries();
        CloseHandle(held);

        EXPECT_EQ(readFile(path), "old\r\n");
        EXPECT_EQ(after, before);  // no temporary file left next to it
        EXPECT_EQ(app.group(e2000::GroupB).Text0(0), typed);
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string message = ui.messages()[0];
        const std::string head = "The results could not be saved:\nc:\\VexoRezB.txt: ";
        const std::string tail = "\nThe previous file was left unchanged.";
        ASSERT_GT(message.size(), head.size() + tail.size()) << message;  // with a reason
        EXPECT_EQ(message.substr(0, head.size()), head) << message;
        EXPECT_EQ(message.substr(message.size() - tail.size()), tail) << message;
        // The system's text for the error, without its line end or full stop.
        const std::string reason =
            message.substr(head.size(), message.size() - head.size() - tail.size());
        EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos) << reason;
        EXPECT_NE(reason.back(), '.') << reason;
    }
}

// Leaves c:\VexoRezA.txt behind for the test script, which compares its bytes from the Linux
// side, where c:\ is $WINEPREFIX/drive_c. A results file already there is somebody's own.
TEST(WindowsHandOffTest, SavesAGroupFileForTheOtherSideToCompare) {
    const std::string path =
        defaultDataFolder() + std::string(euro2000().stage(e2000::GroupA).fileName);
    if (fileExists(path)) GTEST_SKIP() << path << " exists already and is left alone";
    test::RecordingUi ui;
    Championship app(ui, defaultDataFolder(), systemRegistry(), systemStarter(),
                     systemFileSystem());
    app.group(e2000::GroupA).setBox(0, "2");
    app.group(e2000::GroupA).setBox(1, "1");
    app.clickStageSave(e2000::GroupA);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(readFile(path), "2\r\n1\r\n" + emptyLines(10));
}

}  // namespace
}  // namespace vexo
