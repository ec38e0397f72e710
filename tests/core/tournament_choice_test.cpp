// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the championship a start follows, and where each keeps its files.
#include "core/app/tournament_choice.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/data/shipped_data.h"
#include "core/journal/backups.h"
#include "core/journal/journal.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_file_system.h"

namespace vexo {
namespace {

std::string shippedText(const std::string& fileName) {
    std::ifstream in(VEXO_TOURNAMENTS_DIR + fileName, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The 2004 description under another id: a user's own championship.
std::string ownDescription(const std::string& id) {
    std::string text = shippedText("euro2004.json");
    const std::string shippedId = "\"id\": \"euro2004\"";
    text.replace(text.find(shippedId), shippedId.size(), "\"id\": \"" + id + "\"");
    return text;
}

std::string lineOf(const std::variant<Tournament, DescriptionError>& chosen) {
    const auto* error = std::get_if<DescriptionError>(&chosen);
    return error ? error->line : "a championship: " + std::get<Tournament>(chosen).id();
}

TEST(ShippedChampionships, AreListedByIdAndNameInTheOrderOfTheirFiles) {
    const std::vector<ShippedChampionship> list = shippedChampionships();
    ASSERT_EQ(list.size(), shippedDescriptions().size()) << "every shipped description reads";
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id + ".json", shippedDescriptions()[i].fileName);
        EXPECT_FALSE(list[i].name.empty());
    }
    EXPECT_EQ(list.front().id, "euro1996");
    EXPECT_EQ(list[1].name, "Чемпионат Европы по футболу 2000");
}

TEST(ChooseTournament, AShippedIdGivesThatChampionship) {
    for (const ShippedChampionship& shipped : shippedChampionships()) {
        const auto chosen = chooseTournament(systemFileSystem(), shipped.id);
        ASSERT_TRUE(std::holds_alternative<Tournament>(chosen)) << lineOf(chosen);
        EXPECT_EQ(std::get<Tournament>(chosen).id(), shipped.id);
        EXPECT_EQ(std::get<Tournament>(chosen).name(), shipped.name);
    }
    const auto euro2004 = chooseTournament(systemFileSystem(), "euro2004");
    EXPECT_EQ(std::get<Tournament>(euro2004).mainCaption(), "VEXO 2000 · ЕВРО 2004");
}

TEST(ChooseTournament, AnUnknownIdIsOneLineNamingTheKnownOnes) {
    std::string known;
    for (const ShippedChampionship& shipped : shippedChampionships())
        known += (known.empty() ? "" : ", ") + shipped.id;
    for (const char* value : {"euro1999", "", "EURO2004", "euro2004 "}) {
        EXPECT_EQ(lineOf(chooseTournament(systemFileSystem(), value)),
                  "unknown championship '" + std::string(value) + "'; the known ones are " + known +
                      " (a description file is named by a path, or a name ending in "
                      ".json)");
    }
}

TEST(ChooseTournament, ALineBreakInTheValueStaysOnTheLine) {
    const std::string id = lineOf(chooseTournament(systemFileSystem(), "euro\n2004"));
    EXPECT_EQ(id.rfind("unknown championship 'euro?2004'", 0), 0U) << id;
    EXPECT_EQ(id.find('\n'), std::string::npos);
    const std::string path = lineOf(chooseTournament(systemFileSystem(), "no\nsuch/\rfile.json"));
    EXPECT_EQ(path.rfind("no?such/?file.json: ", 0), 0U) << path;
}

TEST(ChooseTournament, TellsAPathFromAnId) {
    const std::pair<const char*, bool> cases[] = {
        {"euro2004", false}, {"my_cup", false},     {"euro2004.json", true}, {"./cup", true},
        {"cups/cup", true},  {"c:\\cup.txt", true}, {"cup.json.bak", false}, {".json", true},
    };
    for (const auto& [value, isPath] : cases)
        EXPECT_EQ(namesDescriptionFile(value), isPath) << value;
}

TEST(ChooseTournament, AUsersOwnFileGivesItsChampionship) {
    test::TempFolder dir;
    dir.write("cup.json", ownDescription("my_cup"));
    const auto chosen = chooseTournament(systemFileSystem(), dir.file("cup.json"));
    ASSERT_TRUE(std::holds_alternative<Tournament>(chosen)) << lineOf(chosen);
    EXPECT_EQ(std::get<Tournament>(chosen).id(), "my_cup");
    EXPECT_EQ(std::get<Tournament>(chosen).mainCaption(), "VEXO 2000 · ЕВРО 2004");
}

// Its folders and its running copy would be the shipped championship's.
TEST(ChooseTournament, AUsersFileMayNotTakeAShippedId) {
    test::TempFolder dir;
    dir.write("cup.json", shippedText("euro2004.json"));
    EXPECT_EQ(lineOf(chooseTournament(systemFileSystem(), dir.file("cup.json"))),
              dir.file("cup.json") +
                  ": id: 'euro2004' is the id of a shipped championship; give the file an id of "
                  "its own");
}

// The reader's line, which names the file and the place, passes through as it is.
TEST(ChooseTournament, ABadFileGivesTheReadersLine) {
    test::TempFolder dir;
    const std::string badJson = "{\n  \"id\": \"cup\",\n  oops\n}\n";
    std::string wrongShape = ownDescription("my_cup");
    const std::string firstGroup = "\"group\": \"A\"";
    wrongShape.replace(wrongShape.find(firstGroup), firstGroup.size(), "\"group\": \"Q\"");
    for (const std::string& text : {badJson, wrongShape, std::string()}) {
        dir.write("cup.json", text);
        const std::string path = dir.file("cup.json");
        const auto read = parseDescription(text, path, isShippedFlag);
        ASSERT_TRUE(std::holds_alternative<DescriptionError>(read));
        EXPECT_EQ(lineOf(chooseTournament(systemFileSystem(), path)),
                  std::get<DescriptionError>(read).line);
    }
}

// --check: the line that says what a championship is, or the line that says why it cannot be
// followed, word for word as the start would give it.
TEST(CheckTournament, SaysWhatItFollowsOrWhyNotInOneLine) {
    test::TempFolder dir;
    dir.write("cup.json", ownDescription("my_cup"));
    dir.write("bad.json", "{\n  \"id\": \"cup\",\n  oops\n}\n");
    const std::string cup = dir.file("cup.json");
    const std::string own = cup + ": my_cup, Чемпионат Европы по футболу 2004: ";
    struct Case {
        std::string value, line;
    };
    std::vector<Case> cases = {
        {cup, own + "16 teams, 4 groups, 3 rounds"},
        {"wc2014", "wc2014: wc2014, Чемпионат мира по футболу 2014: 32 teams, 8 groups, 5 rounds"},
        {"euro2024",
         "euro2024: euro2024, Чемпионат Европы по футболу 2024: 24 teams, 6 groups, "
         "4 rounds"},
    };
#ifndef _WIN32
    // A path may hold a line break where the system allows one: the line stays one line.
    dir.write("cup\nnext.json", ownDescription("other_cup"));
    cases.push_back({dir.file("cup\nnext.json"),
                     dir.file("cup?next.json") + ": other_cup, Чемпионат Европы по футболу 2004: "
                                                 "16 teams, 4 groups, 3 rounds"});
#endif
    for (const auto& c : cases) {
        const auto checked = checkTournament(systemFileSystem(), c.value);
        ASSERT_TRUE(std::holds_alternative<std::string>(checked))
            << c.value << ": " << std::get<DescriptionError>(checked).line;
        EXPECT_EQ(std::get<std::string>(checked), c.line);
    }
    for (const std::string& value : {dir.file("bad.json"), dir.file("missing.json"),
                                     std::string("euro1999"), dir.file("cup\nnext")}) {
        const auto checked = checkTournament(systemFileSystem(), value);
        ASSERT_TRUE(std::holds_alternative<DescriptionError>(checked)) << value;
        EXPECT_EQ(std::get<DescriptionError>(checked).line,
                  lineOf(chooseTournament(systemFileSystem(), value)));
    }
}

// The reason the file layer gives for not opening path.
std::string openFailure(const std::string& path) {
    FileHandle file{};
    FileFailure failure = systemFileSystem().openToRead(path, file);
    if (!failure) systemFileSystem().close(file);
    return failure ? failure->reason : "opened";
}

TEST(ChooseTournament, WhatIsNoRegularFileIsRefusedInOneLineWithoutBlocking) {
    test::TempFolder dir;
    std::filesystem::create_directory(dir.file("folder.json"));
    std::vector<std::string> paths = {dir.file("folder.json"), dir.file("missing.json")};
#ifndef _WIN32
    // A pipe nobody writes would block a plain open for ever.
    ASSERT_EQ(mkfifo(dir.file("pipe.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.json"));
    paths.push_back(dir.file("pipe.json"));
    paths.push_back(dir.file("zero.json"));
    EXPECT_EQ(openFailure(dir.file("pipe.json")), "Not a regular file");
    EXPECT_EQ(openFailure(dir.file("folder.json")), "Is a directory");
#endif
    for (const std::string& path : paths) {
        EXPECT_NE(openFailure(path), "opened");
        EXPECT_EQ(lineOf(chooseTournament(systemFileSystem(), path)),
                  path + ": " + openFailure(path));
    }
}

TEST(ChooseTournament, AHugeFileIsRefusedWithoutBeingReadToItsEnd) {
    test::TempFolder dir;
    test::TestFileSystem files;
    dir.write("huge.json", "");
    files.generate(dir.file("huge.json"), " ", std::uint64_t{1} << 30);
    EXPECT_EQ(lineOf(chooseTournament(files, dir.file("huge.json"))),
              dir.file("huge.json") + ": larger than 4 MiB");
    EXPECT_LE(files.bytesRead(), kMaxDescriptionBytes + 1);
    // One that fits exactly is read whole, and judged by what it holds.
    files.generate(dir.file("huge.json"), " ", kMaxDescriptionBytes);
    EXPECT_NE(lineOf(chooseTournament(files, dir.file("huge.json"))).find(":1:"),
              std::string::npos);
}

TEST(ChooseTournament, AReadThatFailsIsOneLine) {
    test::TempFolder dir;
    dir.write("cup.json", ownDescription("my_cup"));
    test::TestFileSystem files;
    files.failStep(1);  // the first read, after the open
    EXPECT_EQ(lineOf(chooseTournament(files, dir.file("cup.json"))),
              dir.file("cup.json") + ": " + test::TestFileSystem::kInjected);
}

TEST(ChampionshipFolder, IsTheFolderItselfFor2000AndOneNamedByTheIdForAnother) {
    const Tournament euro2004 =
        std::get<Tournament>(chooseTournament(systemFileSystem(), "euro2004"));
    EXPECT_EQ(championshipFolder("/home/u/.local/share/vexo2000/", euro2000()),
              "/home/u/.local/share/vexo2000/");
    EXPECT_EQ(championshipFolder("/home/u/.local/share/vexo2000/", euro2004),
              "/home/u/.local/share/vexo2000/euro2004/");
    EXPECT_EQ(championshipFolder("c:\\", euro2004), "c:\\euro2004\\");
}

// Another championship's results, journal and backups go into folders of its own, made by its
// first save; the 2000 championship's journal is never offered to it.
TEST(ChampionshipFolder, KeepsAnotherChampionshipsFilesApart) {
    test::TempFolder data, state;
    test::FixedClock clock;
    test::RecordingUi ui;
    {
        Journal journal(systemFileSystem(), state.prefix(), clock);
        Championship euro(ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
        euro.keepJournal(&journal);
        euro.setBox(e2000::GroupA, 0, "3");
    }
    data.write("VexoRezB.txt", "1\r\n");

    const Tournament euro2004 =
        std::get<Tournament>(chooseTournament(systemFileSystem(), "euro2004"));
    Journal journal(systemFileSystem(), championshipFolder(state.prefix(), euro2004), clock);
    Backups backups(systemFileSystem(), championshipFolder(state.prefix(), euro2004), clock,
                    euro2004);
    Championship other(ui, championshipFolder(data.prefix(), euro2004), systemRegistry(),
                       systemStarter(), systemFileSystem(), euro2004);
    other.keepJournal(&journal);
    other.keepBackups(&backups);
    EXPECT_TRUE(other.journalFindings().unsaved.empty());
    other.clickLoadAll();
    EXPECT_EQ(other.boxText(euro2004.groupStage(1), 0), "") << "the 2000 files are not its own";

    other.setBox(euro2004.groupStage(1), 0, "4");
    other.clickStageSave(euro2004.groupStage(1));
    other.setBox(euro2004.groupStage(1), 0, "2");
    other.clickStageSave(
        euro2004.groupStage(1));  // replaces the file it wrote: the first goes to its backups
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(data.read("euro2004/VexoRezB.txt").substr(0, 3), "2\r\n");
    EXPECT_EQ(data.read("VexoRezB.txt"), "1\r\n");
    other.setBox(euro2004.groupStage(2), 0, "5");
    EXPECT_TRUE(std::filesystem::exists(state.file("euro2004/journal.txt")));
    EXPECT_EQ(
        state.read("euro2004/backups/VexoRezB.txt." + backupTimeStamp(clock.time)).substr(0, 3),
        "4\r\n");
    Journal euro2000Journal(systemFileSystem(), state.prefix(), clock);
    euro2000Journal.read(euro2000());
    EXPECT_EQ(euro2000Journal.findings().unsaved.size(), 1u)
        << "the 2000 journal stays the 2000 championship's";
}

// A championship's folder that cannot be made fails its saves as any data folder would.
TEST(ChampionshipFolder, ThatCannotBeMadeFailsTheSaveWithItsMessage) {
    test::TempFolder data;
    data.write("euro2004", "a file where the folder should be");
    const Tournament euro2004 =
        std::get<Tournament>(chooseTournament(systemFileSystem(), "euro2004"));
    test::RecordingUi ui;
    Championship other(ui, championshipFolder(data.prefix(), euro2004), systemRegistry(),
                       systemStarter(), systemFileSystem(), euro2004);
    other.setBox(euro2004.groupStage(0), 0, "1");
    other.clickStageSave(euro2004.groupStage(0));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find(data.file("euro2004") +
                                    (data.prefix().back() + std::string("VexoRezA.txt"))),
              std::string::npos)
        << ui.messages()[0];
    EXPECT_EQ(data.read("euro2004"), "a file where the folder should be");
}

}  // namespace
}  // namespace vexo
