// SPDX-License-Identifier: GPL-3.0-or-later
// The championships a user opened from files of their own, kept in the data folder; the list
// the Championships dialog shows; the installed real results, loaded without the user's files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "core/app/tournament_choice.h"
#include "core/data/data_folder.h"
#include "core/journal/backups.h"
#include "core/journal/journal.h"
#include "tests/support/fixed_clock.h"
#include "tests/support/recording_ui.h"
#include "tests/support/temp_folder.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

std::string shippedText(const std::string& fileName) {
    std::ifstream in(VEXO_TOURNAMENTS_DIR + fileName, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The 2004 description under another id and name: a user's own championship.
std::string ownDescription(const std::string& id, const std::string& name = "Кубок") {
    std::string text = shippedText("euro2004.json");
    const auto replace = [&text](const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    replace("\"id\": \"euro2004\"", "\"id\": \"" + id + "\"");
    replace("\"name\": \"Чемпионат Европы по футболу 2004\"", "\"name\": \"" + name + "\"");
    return text;
}

// A user's folders: the data folder with their cups beside it, and the state folder.
struct UserFolders {
    test::TempFolder root;
    std::string data = root.prefix() + "data" + root.prefix().back();
    std::string state = root.prefix() + "state" + root.prefix().back();
    test::FixedClock clock;

    std::variant<OpenedTournament, DescriptionError> open(const std::string& value) {
        return openTournament(systemFileSystem(), value, data, state, clock);
    }
    std::string kept(const std::string& id) const {
        std::ifstream in(keptDescriptionsFolder(data) + id + ".json", std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    const ChampionshipListing* listed(const std::string& id, std::string_view openId = {}) {
        listing = listChampionships(systemFileSystem(), data, openId);
        for (const ChampionshipListing& l : listing) {
            if (l.id == id) return &l;
        }
        return nullptr;
    }
    std::vector<ChampionshipListing> listing;
};

std::string lineOf(const std::variant<OpenedTournament, DescriptionError>& opened) {
    const auto* error = std::get_if<DescriptionError>(&opened);
    if (error) return error->line;
    const OpenedTournament& fine = std::get<OpenedTournament>(opened);
    return "opened " + fine.tournament.id() + (fine.unkept ? ", unkept: " + *fine.unkept : "");
}

TEST(KeptChampionships, AFileOpenedOnceIsKeptAndFromThenOnNamedByItsId) {
    UserFolders user;
    user.root.write("cup.json", ownDescription("cup"));
    EXPECT_EQ(lineOf(user.open(user.root.file("cup.json"))), "opened cup");
    EXPECT_EQ(user.kept("cup"), ownDescription("cup")) << "byte for byte";
    fs::remove(user.root.file("cup.json"));

    const auto byId = chooseTournament(systemFileSystem(), "cup", user.data);
    ASSERT_TRUE(std::holds_alternative<Tournament>(byId));
    EXPECT_EQ(std::get<Tournament>(byId).name(), "Кубок");
    EXPECT_EQ(lineOf(user.open("cup")), "opened cup") << "started by its id, nothing to keep";

    const ChampionshipListing* cup = user.listed("cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_FALSE(cup->shipped);
    EXPECT_EQ(cup->keptFile, keptDescriptionsFolder(user.data) + "cup.json");
    EXPECT_EQ(cup->sentence(), "Кубок, 2004, 16 команд, 4 группы, 3 раунда плей-офф, свой");

    const auto unknown = chooseTournament(systemFileSystem(), "cup2", user.data);
    ASSERT_TRUE(std::holds_alternative<DescriptionError>(unknown));
    EXPECT_NE(std::get<DescriptionError>(unknown).line.find(", cup (a description file"),
              std::string::npos)
        << "the kept ids are among the known ones: " << std::get<DescriptionError>(unknown).line;
    EXPECT_TRUE(
        std::holds_alternative<DescriptionError>(chooseTournament(systemFileSystem(), "cup")))
        << "without a data folder nothing kept is looked for";
}

TEST(KeptChampionships, OpeningTheSameIdAgainReplacesTheKeptCopyAndKeepsTheOldOneInTheBackups) {
    UserFolders user;
    user.root.write("cup.json", ownDescription("cup"));
    ASSERT_EQ(lineOf(user.open(user.root.file("cup.json"))), "opened cup");
    const std::string backups = user.state + "cup/backups/";
    user.clock.time += 60;
    ASSERT_EQ(lineOf(user.open(user.root.file("cup.json"))), "opened cup");
    EXPECT_FALSE(fs::exists(backups)) << "the same bytes again keep nothing";

    user.root.write("other.json", ownDescription("cup", "Кубок, исправленный"));
    user.clock.time += 60;
    ASSERT_EQ(lineOf(user.open(user.root.file("other.json"))), "opened cup");
    EXPECT_EQ(user.kept("cup"), ownDescription("cup", "Кубок, исправленный"));
    std::ifstream old(backups + "cup.json." + backupTimeStamp(user.clock.time), std::ios::binary);
    std::ostringstream bytes;
    bytes << old.rdbuf();
    EXPECT_EQ(bytes.str(), ownDescription("cup"));
    EXPECT_EQ(user.listed("cup")->name, "Кубок, исправленный");
}

TEST(KeptChampionships, AFileThatFailsTheCheckIsRefusedAndKeepsNothing) {
    UserFolders user;
    user.root.write("cup.json", ownDescription("cup"));
    ASSERT_EQ(lineOf(user.open(user.root.file("cup.json"))), "opened cup");
    std::string broken = ownDescription("cup", "Сломанный");
    broken.replace(broken.find("\"group\": \"A\""), 12, "\"group\": \"Q\"");
    const std::pair<std::string, std::string> files[] = {
        {"broken.json", broken},
        {"syntax.json", "{\n  \"id\": \"cup\",\n"},
        {"shipped.json", shippedText("euro2004.json")},
        {"folder.json", ownDescription("tournaments")},
        {"lock.json", ownDescription("lock")},
    };
    for (const auto& [name, text] : files) {
        user.root.write(name, text);
        EXPECT_EQ(lineOf(user.open(user.root.file(name))).find("opened"), std::string::npos)
            << name;
    }
    EXPECT_EQ(lineOf(user.open(user.root.file("folder.json"))),
              user.root.file("folder.json") +
                  ": id: 'tournaments' names a folder of the program's own; give the file "
                  "another id");
    EXPECT_EQ(user.kept("cup"), ownDescription("cup")) << "the kept copy stays as it was";
    std::vector<std::string> keptNames;
    for (const auto& entry : fs::directory_iterator(keptDescriptionsFolder(user.data)))
        keptNames.push_back(entry.path().filename().string());
    EXPECT_EQ(keptNames, std::vector<std::string>{"cup.json"});
    EXPECT_FALSE(fs::exists(user.state + "cup/backups/"));
}

// The file still opens; the sentence says where it could not be kept and why.
TEST(KeptChampionships, AFolderThatCannotBeWrittenIsTold) {
    UserFolders user;
    fs::create_directories(user.data);
    std::ofstream(
        keptDescriptionsFolder(user.data).substr(0, keptDescriptionsFolder(user.data).size() - 1))
        << "a file where the folder should be";
    user.root.write("cup.json", ownDescription("cup"));
    const std::string line = lineOf(user.open(user.root.file("cup.json")));
    EXPECT_EQ(line.rfind("opened cup, unkept: The championship could not be kept as " +
                             keptDescriptionsFolder(user.data) + "cup.json: ",
                         0),
              0u)
        << line;
}

TEST(KeptChampionships, AKeptCopyThatNoLongerChecksIsListedWithItsFault) {
    UserFolders user;
    fs::create_directories(keptDescriptionsFolder(user.data));
    std::ofstream(keptDescriptionsFolder(user.data) + "cup.json") << ownDescription("other");
    std::ofstream(keptDescriptionsFolder(user.data) + "notes.txt") << "not a description";
    const ChampionshipListing* cup = user.listed("cup");
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->fault, keptDescriptionsFolder(user.data) +
                              "cup.json: id: 'other' is not the id 'cup' the file is kept under");
    EXPECT_EQ(user.listing.size(), shippedChampionships().size() + 1) << "notes.txt is no cup";
    EXPECT_TRUE(std::holds_alternative<DescriptionError>(
        chooseTournament(systemFileSystem(), "cup", user.data)));
}

TEST(ChampionshipList, ShowsEveryShippedOneWithItsYearsAndShapeAndMarksTheOpenOne) {
    UserFolders user;
    const std::vector<ChampionshipListing> list =
        listChampionships(systemFileSystem(), user.data, "wc2014");
    const std::vector<ShippedChampionship> shipped = shippedChampionships();
    ASSERT_EQ(list.size(), shipped.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id, shipped[i].id);
        EXPECT_TRUE(list[i].shipped);
        EXPECT_EQ(list[i].open, list[i].id == "wc2014");
    }
    const auto find = [&list](const std::string& id) {
        return *std::find_if(list.begin(), list.end(), [&id](const auto& l) { return l.id == id; });
    };
    EXPECT_EQ(find("wc2014").sentence(),
              "Чемпионат мира по футболу 2014, 2014, 32 команды, 8 групп, 5 раундов плей-офф, "
              "открыт");
    EXPECT_EQ(find("euro2020").years, "2021") << "played a year late";
    EXPECT_EQ(find("euro2016").shape, "24 команды, 6 групп, 4 раунда плей-офф");
    EXPECT_EQ(find("euro2000").shape, "16 команд, 4 группы, 3 раунда плей-офф");
}

TEST(RealResults, AreFoundInTheFirstFolderThatHoldsThemAndOnlyForAShippedChampionship) {
    test::TempFolder empty;
    const std::string examples = VEXO_EXAMPLES_ROOT;
    const auto euro2004 = std::get<Tournament>(chooseTournament(systemFileSystem(), "euro2004"));
    EXPECT_EQ(realResultsFolder(systemFileSystem(), {empty.prefix(), examples}, euro2004),
              examples + "euro2004/");
    EXPECT_EQ(realResultsFolder(systemFileSystem(), {empty.prefix()}, euro2004), std::nullopt);

    UserFolders user;
    user.root.write("cup.json", ownDescription("cup"));
    fs::create_directories(user.root.file("results/cup"));
    user.root.write("results/cup/VexoRezA.txt", "1\r\n2\r\n");
    const auto cup = std::get<OpenedTournament>(user.open(user.root.file("cup.json")));
    EXPECT_EQ(realResultsFolder(systemFileSystem(), {user.root.file("results/")}, cup.tournament),
              std::nullopt);
    const std::vector<ChampionshipListing> list =
        listChampionships(systemFileSystem(), user.data, {}, {empty.prefix(), examples});
    for (const ChampionshipListing& l : list) EXPECT_EQ(l.realResults.empty(), !l.shipped) << l.id;
}

// Nothing of the user's is read or written: the data folder stays empty, and the texts are
// unsaved, typed, for the journal to give back after a crash.
TEST(RealResults, LoadAsLoadAllDoesWithoutTouchingTheDataFolder) {
    test::TempFolder data, state;
    data.write("VexoRezA.txt", "9\r\n9\r\n");
    test::FixedClock clock;
    test::RecordingUi ui;
    {
        Journal journal(systemFileSystem(), state.prefix(), clock);
        Championship euro(ui, data.prefix(), systemRegistry(), systemStarter(), systemFileSystem());
        euro.keepJournal(&journal);
        euro.loadAllFrom(VEXO_EXAMPLES_DIR);
        EXPECT_EQ(euro.boxText(e2000::GroupA, 1), "1") << "Германия – Румыния 1:1";
        EXPECT_EQ(euro.boxText(e2000::Final, 1), "2") << "Италия – Франция 1:2";
        EXPECT_TRUE(ui.messages().empty());
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"VexoRezA.txt"});
    EXPECT_EQ(data.read("VexoRezA.txt"), "9\r\n9\r\n");
    Journal journal(systemFileSystem(), state.prefix(), clock);
    journal.read(euro2000());
    EXPECT_EQ(journal.findings().unsaved.size(), 7u) << "every stage is unsaved";
}

}  // namespace
}  // namespace vexo
