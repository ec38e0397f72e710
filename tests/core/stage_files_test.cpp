// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/data/utf8.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_file_system.h"

namespace vexo {
namespace {

using test::boxTarget;
using test::saveTarget;

std::string crlf(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* line : lines) out += std::string(line) + "\r\n";
    return out;
}

class StageFilesTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    test::RecordingUi ui;
    Championship app{ui, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem()};
};

// A championship reads and writes through the file system it was given, and hands it on.
TEST(FileSystemSeamTest, LoadsAndSavesGoThroughTheGivenFileSystem) {
    test::TempFolder dir;
    test::RecordingUi ui;
    test::TestFileSystem files;
    Championship app{ui, dir.prefix(), systemRegistry(), systemStarter(), files};
    files.generate(app.resultsPath(e2000::GroupA), "3\r\n", 6);  // not on the disk
    e2000::LoadA(app);
    EXPECT_EQ(app.boxText(e2000::GroupA, 0), "3");
    EXPECT_EQ(app.boxText(e2000::GroupA, 1), "3");
    const int afterLoad = files.steps();
    e2000::SaveA(app);
    EXPECT_GT(files.steps(), afterLoad);
    EXPECT_EQ(&app.files(), &files);
}

TEST_F(StageFilesTest, SaveWritesTheTypedTextsWithCrLf) {
    app.group(e2000::GroupA).setBox(0, "2");
    app.group(e2000::GroupA).setBox(1, "1");
    app.clickStageSave(e2000::GroupA);
    EXPECT_EQ(dir.read("VexoRezA.txt"),
              std::string("2\r\n1\r\n") + crlf({"", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(dir.read("VexoRezA.txt").size(), 26u);
}

TEST_F(StageFilesTest, SaveAllRightAfterStartWritesSevenFilesOfEmptyLines) {
    app.clickSaveAll();
    const std::pair<const char*, std::size_t> files[] = {
        {"VexoRezA.txt", 12}, {"VexoRezB.txt", 12}, {"VexoRezC.txt", 12}, {"VexoRezD.txt", 12},
        {"VexoRe14.txt", 16}, {"VexoRe12.txt", 8},  {"VexoRe1.txt", 4}};
    for (const auto& [name, lines] : files) {
        std::string expected;
        for (std::size_t i = 0; i < lines; ++i) expected += "\r\n";
        EXPECT_EQ(dir.read(name), expected) << name;
    }
    EXPECT_TRUE(ui.messages().empty());
    for (StageId s : euro2000().stageIds()) EXPECT_FALSE(app.windowVisible(windowOf(s)));
}

TEST_F(StageFilesTest, GroupRoundTripRebuildsTableAndStandingsWithoutMessages) {
    const char* scores[] = {"9", "8", "1", "1", "9", "0", "7", "9", "5", "5", "", ""};
    for (int b = 0; b < 12; ++b) app.group(e2000::GroupA).setBox(b, scores[b]);
    app.clickStageSave(e2000::GroupA);

    test::RecordingUi ui2;
    Championship fresh(ui2, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    e2000::LoadA(fresh);
    for (int b = 0; b < 12; ++b) {
        EXPECT_EQ(fresh.group(e2000::GroupA).box(b), scores[b]);
        EXPECT_EQ(fresh.group(e2000::GroupA).cell(b), app.group(e2000::GroupA).cell(b));
    }
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(fresh.group(e2000::GroupA).standing(s).texts().goals,
                  app.group(e2000::GroupA).standing(s).texts().goals);
        EXPECT_EQ(fresh.group(e2000::GroupA).standing(s).texts().place,
                  app.group(e2000::GroupA).standing(s).texts().place);
    }
    EXPECT_TRUE(ui2.messages().empty());
    EXPECT_TRUE(ui2.focusMoves().empty());  // hidden window
}

TEST_F(StageFilesTest, GroupLoadSetsOnlyCompletePairs) {
    GroupStage& g = app.group(e2000::GroupA);
    g.setBox(2, "4");
    dir.write("VexoRezA.txt", "3\r\n0\r\n");
    e2000::LoadA(app);
    EXPECT_EQ(g.lebA(0), "3:0");
    EXPECT_EQ(g.Text0(1), "4");

    dir.write("VexoRezA.txt",
              crlf({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "5"}));
    e2000::LoadA(app);
    EXPECT_EQ(g.Text1(5), "1");

    dir.write("VexoRezB.txt", "2\r\n2\r\n7");  // odd count: the unpaired line is ignored
    e2000::LoadB(app);
    EXPECT_EQ(app.group(e2000::GroupB).lebA(0), "2:2");
    EXPECT_EQ(app.group(e2000::GroupB).Text0(1), "");
}

TEST_F(StageFilesTest, InvalidLoadedTextWarnsOnceAndStaysInItsBox) {
    dir.write("VexoRezC.txt", "x\r\n1\r\n");
    e2000::LoadC(app);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Incorrect data input"});
    EXPECT_EQ(app.group(e2000::GroupC).Text0(0), "x");
    EXPECT_EQ(app.group(e2000::GroupC).lebA(0), "");
}

// Where each message of a load comes from: the stage and the file line of the box being set,
// also when the bad text stood a line earlier (a group row is checked at its second box).
TEST(LoadPositionTest, MessagesOfALoadKnowTheStageAndLineBeingSet) {
    struct PositionUi : test::RecordingUi {
        const Championship* app = nullptr;
        std::vector<std::pair<StageId, int>> positions;
        void showMessage(WindowId owner, const std::string& text) override {
            const auto& at = app->loadPosition();
            ASSERT_TRUE(at.has_value());
            positions.emplace_back(at->stage, at->line);
            RecordingUi::showMessage(owner, text);
        }
    };
    test::TempFolder dir;
    PositionUi ui;
    Championship app{ui, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem()};
    ui.app = &app;
    dir.write("VexoRezB.txt", crlf({"1", "1", "x", "2", "3", "10"}));
    dir.write("VexoRe12.txt", crlf({"2", "1", "", "", "a"}));
    app.clickLoadAll();
    EXPECT_EQ(ui.positions, (std::vector<std::pair<StageId, int>>{
                                {e2000::GroupB, 4}, {e2000::GroupB, 6}, {e2000::Semi, 5}}));
    EXPECT_FALSE(app.loadPosition().has_value());
}

TEST_F(StageFilesTest, EmptyLinesEmptyTheBoxesButKeepTheResult) {
    GroupStage& g = app.group(e2000::GroupA);
    g.setBox(4, "1");
    g.setBox(5, "1");
    dir.write("VexoRezA.txt", crlf({"", "", "", "", "", ""}));
    e2000::LoadA(app);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(g.Text0(2), "");
    EXPECT_EQ(g.Text1(2), "");
    EXPECT_EQ(g.lebA(2), "1:1");
    EXPECT_EQ(g.standing(1).texts().draws, "1");
}

TEST_F(StageFilesTest, MissingFilesChangeNothingAndSayNothing) {
    app.clickTab(e2000::GroupD);
    app.group(e2000::GroupD).setBox(0, "1");
    ui.clear();
    app.clickStageLoad(e2000::GroupD);
    app.clickLoadAll();
    EXPECT_TRUE(ui.events.empty());
    EXPECT_EQ(app.group(e2000::GroupD).Text0(0), "1");
}

TEST_F(StageFilesTest, OwnLoadButtonWalksTheFocusToSave) {
    dir.write("VexoRezB.txt", crlf({"1", "0", "2", "2", "0", "0", "3", "1", "0", "1", "2", "2"}));
    app.clickTab(e2000::GroupB);
    ui.clear();
    app.clickStageLoad(e2000::GroupB);
    EXPECT_EQ(ui.focusMoves().back(), saveTarget(e2000::GroupB));
}

TEST_F(StageFilesTest, KnockoutFilesFollowTheBoxOrder) {
    app.clickTab(e2000::Quarter);
    KnockoutStage& q = app.knockout(e2000::Quarter);
    const char* texts[] = {"2", "1", "", "", "1", "1", "5", "4", "0", "3"};
    for (int b = 0; b < 10; ++b) q.setBox(b, texts[b]);
    app.clickStageSave(e2000::Quarter);
    EXPECT_EQ(dir.read("VexoRe14.txt"),
              crlf({"2", "1", "", "", "1", "1", "5", "4", "0", "3", "", "", "", "", "", ""}));

    test::RecordingUi ui2;
    Championship fresh(ui2, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    e2000::Load14(fresh);
    for (int b = 0; b < 16; ++b)
        EXPECT_EQ(fresh.knockout(e2000::Quarter).box(b).text, q.box(b).text);
    // Loaded into a hidden window: the level match keeps its penalty texts in closed boxes.
    EXPECT_FALSE(fresh.knockout(e2000::Quarter).box(6).enabled);
    EXPECT_TRUE(ui2.focusMoves().empty());
}

TEST_F(StageFilesTest, ShortKnockoutFileStopsWhereItEnds) {
    KnockoutStage& q = app.knockout(e2000::Quarter);
    q.setBox(10, "7");
    q.setBox(0, "9");
    dir.write("VexoRe14.txt", crlf({"1", "2", "", "", "3", "4", "", "", "5", "10"}));
    e2000::Load14(app);
    EXPECT_EQ(q.box(0).text, "1");
    EXPECT_EQ(q.box(9).text, "10");
    EXPECT_EQ(q.box(10).text, "7");
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Incorrect data input"});
}

// The final reads 4 MiB at most: its second line "15" is cut after the "1" by that budget and
// must not load as the valid score 1; the box keeps its text, as behind a short file.
TEST_F(StageFilesTest, ALineCutByTheReadBudgetNeverLoadsAsAScore) {
    KnockoutStage& f = app.knockout(e2000::Final);
    f.setBox(1, "kept");
    dir.write("VexoRe1.txt", std::string(4194302, 'x') + "\n15\r\n");
    ui.clear();
    e2000::Load1(app);
    EXPECT_EQ(f.box(0).text, std::string(kMaxBoxBytes, 'x'));
    EXPECT_EQ(f.box(1).text, "kept");
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Incorrect data input"});  // the first box
}

TEST_F(StageFilesTest, ShownKnockoutLoadOpensLevelPairs) {
    dir.write("VexoRe1.txt", crlf({"1", "1", "3", "2"}));
    app.clickTab(e2000::Final);
    ui.clear();
    app.clickStageLoad(e2000::Final);
    const KnockoutStage& f = app.knockout(e2000::Final);
    EXPECT_TRUE(f.box(2).enabled);
    EXPECT_EQ(f.box(3).text, "2");
    EXPECT_EQ(ui.focusMoves().back(), saveTarget(e2000::Final));
}

TEST_F(StageFilesTest, LoadAllWhileTheQuarterFinalsShowMovesFocusOnlyThere) {
    for (const char* name : {"VexoRezA.txt", "VexoRezB.txt", "VexoRezC.txt", "VexoRezD.txt"})
        dir.write(name, crlf({"1", "0", "2", "1", "0", "0", "1", "1", "3", "0", "0", "2"}));
    dir.write("VexoRe14.txt", crlf({"1", "0", "", "", "2", "2"}));
    dir.write("VexoRe12.txt", crlf({"1", "0"}));
    dir.write("VexoRe1.txt", crlf({"0", "1"}));
    app.clickTab(e2000::Quarter);
    ui.clear();
    app.clickLoadAll();
    for (const FieldRef& f : ui.focusMoves()) EXPECT_EQ(f.stage, e2000::Quarter);
    EXPECT_FALSE(ui.focusMoves().empty());
    EXPECT_EQ(app.group(e2000::GroupD).lebA(4), "3:0");
    EXPECT_EQ(app.knockout(e2000::Final).box(1).text, "1");
    EXPECT_TRUE(ui.windows(test::RecordingUi::Event::Kind::Show).empty());
    EXPECT_EQ(e2000::Show14(app), kTrue);
}

TEST_F(StageFilesTest, LoadAllAsFirstActionSeedsEachKnockoutWindowFromTheStagesBefore) {
    for (const char* name : {"VexoRezA.txt", "VexoRezB.txt", "VexoRezC.txt", "VexoRezD.txt"})
        dir.write(name, crlf({"1", "0", "2", "1", "0", "0", "1", "1", "3", "0", "0", "2"}));
    app.clickLoadAll();
    EXPECT_EQ(e2000::nameA14(app.knockout(e2000::Quarter), 1), "Португалия");
    EXPECT_EQ(e2000::nameA14(app.knockout(e2000::Final), 0), "");
}

TEST_F(StageFilesTest, AnyTypedTextRoundTripsEvenTheLongest) {
    std::string longest;
    for (int i = 0; i < 20000; ++i) longest += "я";  // 40000 bytes: more than a box holds
    GroupStage& g = app.group(e2000::GroupC);
    g.setBox(0, "Ё ü");
    g.setBox(1, longest);
    ASSERT_LE(g.box(1).size(), kMaxBoxBytes);
    EXPECT_EQ(g.box(1), longest.substr(0, g.box(1).size()));  // cut between two characters
    EXPECT_EQ(g.box(1).size() % 2, 0u);
    app.clickStageSave(e2000::GroupC);

    test::RecordingUi ui2;
    Championship fresh(ui2, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    e2000::LoadC(fresh);
    EXPECT_EQ(fresh.group(e2000::GroupC).box(0), "Ё ü");
    EXPECT_EQ(fresh.group(e2000::GroupC).box(1), g.box(1));
}

TEST_F(StageFilesTest, APastedLineBreakCannotShiftTheLinesOfTheFile) {
    GroupStage& g = app.group(e2000::GroupD);
    g.setBox(0, "1\n2");
    g.setBox(1, "3\r\n");
    g.setBox(2, "4");
    EXPECT_EQ(g.box(0), "1 2");
    EXPECT_EQ(g.box(1), "3  ");
    app.clickStageSave(e2000::GroupD);

    test::RecordingUi ui2;
    Championship fresh(ui2, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
    e2000::LoadD(fresh);
    for (int b = 0; b < 12; ++b) EXPECT_EQ(fresh.group(e2000::GroupD).box(b), g.box(b)) << b;
}

TEST_F(StageFilesTest, AFailedSaveIsToldOnceAndTheOthersAreStillSaved) {
    dir.write("VexoRezA.txt", "old\r\n");
    std::filesystem::create_directory(dir.file("VexoRe12.txt"));  // cannot be replaced
    app.group(e2000::GroupA).setBox(0, "5");
    app.clickSaveAll();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find(dir.file("VexoRe12.txt")), std::string::npos);
    EXPECT_EQ(ui.messages()[0].find("VexoRezA"), std::string::npos);
    EXPECT_EQ(dir.read("VexoRezA.txt").substr(0, 3), "5\r\n");
    EXPECT_EQ(dir.read("VexoRe1.txt"), "\r\n\r\n\r\n\r\n");
}

TEST_F(StageFilesTest, AFailedStageSaveKeepsTheOldFileAndTheTexts) {
    test::RecordingUi ui2;
    Championship blocked(ui2, dir.file("not-a-folder") + "/", systemRegistry(), systemStarter(),
                         systemFileSystem());
    dir.write("not-a-folder", "keep");
    blocked.group(e2000::GroupB).setBox(0, "3");
    blocked.clickStageSave(e2000::GroupB);
    ASSERT_EQ(ui2.messages().size(), 1u);
    EXPECT_NE(ui2.messages()[0].find("VexoRezB.txt"), std::string::npos);
    EXPECT_EQ(dir.read("not-a-folder"), "keep");
    EXPECT_EQ(blocked.group(e2000::GroupB).Text0(0), "3");
}

}  // namespace
}  // namespace vexo
