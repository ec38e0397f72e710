// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/poster_facts.h"

#include <gtest/gtest.h>

#include "core/app/euro2000_names.h"
#include "core/app/mascot_pennant.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_tournament.h"

namespace vexo {
namespace {

// The poster's file is offered under the championship's short name, 2000's as "poster".
TEST(PosterFileStemTest, NamesTheChampionship) {
    EXPECT_EQ(posterFileStem(euro2000()), "poster");
    EXPECT_EQ(posterFileStem(test::shippedTournament("wc2014")), "ЧМ 2014");
    EXPECT_EQ(posterFileStem(test::shippedTournament("euro2008")), "ЕВРО 2008");

    // A user's title (written as the description's JSON has it) keeps only what a file name on
    // every system may hold.
    const auto titled = [](const std::string& title) {
        std::string text(test::shippedDescription("euro2000").text);
        text.replace(text.find("\"euro2000\""), 10, "\"cup\"");
        const std::string banner = "\"banner_title\": \"VEXO 2000\"";
        text.replace(text.find(banner), banner.size(), "\"banner_title\": \"" + title + "\"");
        auto built = Tournament::build(test::testDescription(text, "cup.json"), "cup.json");
        return posterFileStem(std::get<Tournament>(built));
    };
    EXPECT_EQ(titled(R"(Кубок: A/B \\ C?)"), "Кубок A B C");  // JSON: Кубок: A/B \ C?
    EXPECT_EQ(titled(R"(  *<>|\\\"\t  )"), "poster");
    EXPECT_EQ(titled("Кубок. "), "Кубок");
}

// The mascot holds the first host's flag; 2000's keeps the picture's own.
TEST(MascotPennantTest, TheFirstHostsFlag) {
    using Kind = MascotPennant::Kind;
    EXPECT_EQ(mascotPennant(euro2000()).kind, Kind::AsDrawn);
    const struct {
        const char* id;
        Kind kind;
        const char* flag;
    } cases[] = {{"wc2014", Kind::HostFlag, "br"},
                 {"euro2008", Kind::HostFlag, "at"},  // Austria and Switzerland: the first
                 {"wc2002", Kind::HostFlag, "kr"},
                 {"euro2020", Kind::Plain, ""}};  // "Европа" plays no match
    for (const auto& c : cases) {
        const MascotPennant pennant = mascotPennant(test::shippedTournament(c.id));
        EXPECT_EQ(pennant.kind, c.kind) << c.id;
        EXPECT_EQ(pennant.flag, c.flag) << c.id;
    }
}

class PosterFactsTest : public ::testing::Test {
protected:
    test::TempFolder dir;
    test::RecordingUi ui;
    Championship app{ui, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem()};

    void play(StageId stage, int match, const char* s0, const char* s1, const char* p0 = "",
              const char* p1 = "") {
        const char* texts[] = {s0, s1, p0, p1};
        for (int i = 0; i < KnockoutStage::kBoxesPerMatch; ++i)
            app.setBox(stage, KnockoutStage::kBoxesPerMatch * match + i, texts[i]);
    }
    void seat(StageId stage, int match, const char* upper, const char* lower) {
        app.knockout(stage).setSlot(2 * match, {upper, "it"});
        app.knockout(stage).setSlot(2 * match + 1, {lower, "fr"});
    }
};

TEST_F(PosterFactsTest, AStageNotCreatedReadsEmptyAndStaysUncreated) {
    for (const StageId group : {e2000::GroupA, e2000::GroupD}) {
        const PosterGroup facts = posterGroup(app, group);
        for (const PosterTeamLine& line : facts.teams) {
            EXPECT_FALSE(line.played);
            EXPECT_EQ(line.figures, (std::array<std::string, 5>{}));
            EXPECT_EQ(line.place, "");
        }
        EXPECT_EQ(facts.fixtureGoals[0], (std::array<std::string, 2>{}));
    }
    const PosterMatch match = posterMatch(app, e2000::Quarter, 2);
    EXPECT_EQ(match.teams[0], KnockoutSlot{});
    EXPECT_EQ(match.winnerSide, -1);
    EXPECT_FALSE(posterChampion(app));
    for (StageId stage : euro2000().stageIds()) EXPECT_FALSE(app.windowExists(windowOf(stage)));
}

// Only the two teams of a result entered have played: theirs are the figures, the others blank.
TEST_F(PosterFactsTest, ATeamThatHasNotPlayedLeavesItsFiguresBlank) {
    GroupStage& group = app.group(e2000::GroupB);
    const Fixture& first = group.table().fixtures[0];
    group.setBox(0, "3");
    group.setBox(1, "1");
    const PosterGroup facts = posterGroup(app, e2000::GroupB);
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        const bool inFirstMatch = slot == first.first || slot == first.second;
        EXPECT_EQ(facts.teams[slot].played, inFirstMatch) << slot;
        EXPECT_EQ(facts.teams[slot].place, group.standing(slot).placeCell()) << slot;
        if (!inFirstMatch) {
            EXPECT_EQ(facts.teams[slot].figures, (std::array<std::string, 5>{}));
        }
    }
    EXPECT_EQ(facts.teams[first.first].figures,
              (std::array<std::string, 5>{"1", "0", "0", "3 : 1", "3"}));
    EXPECT_EQ(facts.fixtureGoals[0], (std::array<std::string, 2>{"3", "1"}));
    EXPECT_EQ(facts.fixtureGoals[1], (std::array<std::string, 2>{}));
    EXPECT_EQ(facts.cells[0], "3:1");
    EXPECT_EQ(facts.cells[1], "1:3");
}

// The shoot-out shows only under a valid level score; the winner only once both teams are known.
// The poster's place cell is the window's: the place and the fate's sign beside it.
TEST_F(PosterFactsTest, PlacesCarryTheSignsOfTheTeamsThroughAndOut) {
    const char* scores[] = {"1", "1", "3", "2", "0", "1", "1", "0", "3", "0"};
    for (int box = 0; box < 10; ++box) app.setBox(e2000::GroupA, box, scores[box]);
    const PosterGroup facts = posterGroup(app, e2000::GroupA);
    const GroupStage& group = app.group(e2000::GroupA);
    const std::array<std::string, kGroupTeams> places = {"4×", "3", "1√", "2"};
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        EXPECT_EQ(facts.teams[slot].place, places[slot]) << group.nameA(slot);
        EXPECT_EQ(facts.teams[slot].place, group.standing(slot).placeCell()) << slot;
    }
}

TEST_F(PosterFactsTest, PenaltiesOnlyForALevelScoreAndAWinnerOnlyBetweenTwoTeams) {
    const struct {
        const char *s0, *s1, *p0, *p1;
        std::array<std::string, 2> penalties;
        int winnerSide;
    } cases[] = {
        {"1", "1", "4", "3", {"4", "3"}, 0},  // level: the shoot-out decides
        {"0", "0", "2", "5", {"2", "5"}, 1},
        {"2", "1", "4", "5", {}, 0},  // decided: the shoot-out's boxes do not show
        {"1", "3", "5", "4", {}, 1},
        {"a", "a", "4", "3", {}, 0},  // not a score: nothing level to shoot out
        {"", "", "", "", {}, -1},
    };
    seat(e2000::Quarter, 1, "Италия", "Румыния");
    for (const auto& c : cases) {
        play(e2000::Quarter, 1, c.s0, c.s1, c.p0, c.p1);
        const PosterMatch match = posterMatch(app, e2000::Quarter, 1);
        SCOPED_TRACE(std::string(c.s0) + ":" + c.s1 + " " + c.p0 + ":" + c.p1);
        EXPECT_EQ(match.scores, (std::array<std::string, 2>{c.s0, c.s1}));
        EXPECT_EQ(match.penalties, c.penalties);
        EXPECT_EQ(match.winnerSide, c.winnerSide);
        EXPECT_EQ(match.teams[0].name, "Италия");
    }

    play(e2000::Final, 0, "2", "1");
    EXPECT_EQ(posterMatch(app, e2000::Final, 0).winnerSide, -1);  // nobody seated yet
    EXPECT_FALSE(posterChampion(app));
    seat(e2000::Final, 0, "Италия", "Франция");
    EXPECT_EQ(posterChampion(app), (KnockoutSlot{"Италия", "it"}));
    play(e2000::Final, 0, "1", "1", "3", "4");
    EXPECT_EQ(posterChampion(app), (KnockoutSlot{"Франция", "fr"}));
}

TEST_F(PosterFactsTest, TheChampionOf2000) {
    Championship finished(ui, VEXO_EXAMPLES_DIR, systemRegistry(), systemStarter(),
                          systemFileSystem());
    finished.clickLoadAll();
    ASSERT_TRUE(posterChampion(finished));
    EXPECT_EQ(posterChampion(finished)->name, "Франция");
    const PosterMatch semi = posterMatch(finished, e2000::Semi, 0);
    EXPECT_EQ(semi.penalties, (std::array<std::string, 2>{"3", "1"}));
    EXPECT_EQ(posterMatch(finished, e2000::Semi, 1).penalties, (std::array<std::string, 2>{}));
}

}  // namespace
}  // namespace vexo
