// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/app/championship.h"
#include "core/app/poster_facts.h"
#include "core/group/thirds.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_tournament.h"

namespace vexo {
namespace {

std::vector<const GroupStage*> groupsOf(Championship& app, const Tournament& t) {
    std::vector<const GroupStage*> groups;
    for (int g = 0; g < t.groupCount(); ++g) groups.push_back(&app.group(t.groupStage(g)));
    return groups;
}

// The twelve third-placed teams of 2026, best first: points, goal difference, goals, then the
// file's fixed order, which stands for team conduct and the FIFA ranking. Ecuador and Ghana are
// level on every figure; both went through, and the row of the table is the same either way.
TEST(WorldCup2026, TheThirdsRankAsPublishedAndTheirRowSeedsTheRoundOf32) {
    const Tournament t = test::shippedTournament("wc2026");
    ASSERT_EQ(t.stageCount(), 18);
    EXPECT_EQ(t.stage(t.roundStage(0)).fileName, "VexoRe116.txt");
    EXPECT_EQ(t.stage(t.roundStage(0)).windowName, "frmG_116");
    EXPECT_EQ(t.stage(t.roundStage(0)).tabText, "1/16");
    EXPECT_EQ(t.seedLabel(t.roundStage(0), 3), "3A/B/C/D/F") << "match 74: 1E v 3A/B/C/D/F";
    EXPECT_EQ(t.seedLabel(t.roundStage(1), 0), "74") << "match 89: W74 v W77";
    test::RecordingUi ui;
    Championship app{ui,
                     std::string(VEXO_EXAMPLES_ROOT) + "wc2026/",
                     systemRegistry(),
                     systemStarter(),
                     systemFileSystem(),
                     t};
    app.clickLoadAll();
    EXPECT_TRUE(ui.messages().empty());
    const std::vector<const GroupStage*> groups = groupsOf(app, t);
    const std::vector<ThirdPlaced> ranked = rankThirds(t.thirds(), groups, {});
    std::vector<std::string> names;
    for (const ThirdPlaced& third : ranked) {
        names.push_back(groups[static_cast<std::size_t>(third.group)]->nameA(third.slot));
    }
    EXPECT_EQ(names, (std::vector<std::string>{
                         "ДР Конго", "Швеция", "Эквадор", "Гана", "Босния и Герцеговина", "Алжир",
                         "Парагвай", "Сенегал", "Иран", "Корея", "Шотландия", "Уругвай"}));
    // Through: the thirds of B, D, E, F, I, J, K and L; Annex C's option 67 places them against
    // the winners of A, B, D, E, G, I, K and L as 3E, 3J, 3B, 3D, 3I, 3F, 3L, 3K.
    EXPECT_EQ(thirdsThrough(t.thirds(), ranked), (std::vector<int>{1, 3, 4, 5, 8, 9, 10, 11}));
    EXPECT_EQ(thirdsColumns(t.thirds(), ranked), (std::vector<int>{4, 9, 1, 3, 8, 5, 11, 10}));
}

// A World Cup of 2030 described from the 2026 file, its groups and fixtures its own: it builds,
// every score typed in gives each round its teams and the champion, and the poster reads it all.
TEST(WorldCup2030, BuildsPlaysAndItsPosterReadsEveryStage) {
    const Tournament t = test::testTournament("wc2030.json");
    ASSERT_EQ(t.groupCount(), 12);
    ASSERT_EQ(t.roundCount(), 6);
    const test::TempFolder dir;
    test::RecordingUi ui;
    Championship app{ui, dir.prefix(), systemRegistry(), systemStarter(), systemFileSystem(), t};
    for (int g = 0; g < t.groupCount(); ++g) {
        for (int box = 0; box < GroupStage::kBoxCount; ++box) {
            app.setBox(t.groupStage(g), box, std::to_string((g + 3 * box) % 4));
        }
    }
    std::vector<int> levelMatches;  // by round, how many went to a shoot-out
    for (int r = 0; r < t.roundCount(); ++r) {
        const StageId stage = t.roundStage(r);
        app.seedThrough(stage);
        const KnockoutStage& round = app.knockout(stage);
        std::set<std::string> seated;
        for (int slot = 0; slot < round.slotCount(); ++slot) {
            EXPECT_NE(round.slot(slot).name, "") << "round " << r << " slot " << slot;
            seated.insert(round.slot(slot).name);
        }
        EXPECT_EQ(seated.size(), static_cast<std::size_t>(round.slotCount())) << "round " << r;
        int level = 0;
        for (int m = 0; m < round.matchCount(); ++m) {
            const bool shootOut = (m + r) % 3 == 0;
            const int first = shootOut ? 1 : (m % 2 == 0 ? 2 : 0);
            const int second = shootOut ? 1 : 2 - first;
            app.setBox(stage, KnockoutStage::scoreBox(m, 0), std::to_string(first));
            app.setBox(stage, KnockoutStage::scoreBox(m, 1), std::to_string(second));
            if (shootOut) {
                ++level;
                app.setBox(stage, KnockoutStage::penaltyBox(m, 0), "4");
                app.setBox(stage, KnockoutStage::penaltyBox(m, 1), "5");
            }
        }
        levelMatches.push_back(level);
    }
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(levelMatches, (std::vector<int>{6, 2, 1, 1, 0, 0}));

    for (int g = 0; g < t.groupCount(); ++g) {
        const PosterGroup facts = posterGroup(app, t.groupStage(g));
        std::set<std::string> places;
        for (const PosterTeamLine& line : facts.teams) {
            EXPECT_TRUE(line.played) << "group " << g;
            // The place, without the signs of a fate or of a place the results leave open.
            places.insert(line.place.substr(0, 1));
        }
        EXPECT_EQ(places, (std::set<std::string>{"1", "2", "3", "4"})) << "group " << g;
    }
    for (int r = 0; r < t.roundCount(); ++r) {
        const StageId stage = t.roundStage(r);
        for (int m = 0; m < app.knockout(stage).matchCount(); ++m) {
            const PosterMatch match = posterMatch(app, stage, m);
            const bool shootOut = (m + r) % 3 == 0;
            EXPECT_EQ(match.winnerSide, shootOut || m % 2 == 1 ? 1 : 0) << r << ":" << m;
            EXPECT_EQ(match.penalties[0], shootOut ? "4" : "") << r << ":" << m;
        }
    }
    const KnockoutStage& final = app.knockout(t.finalStage());
    ASSERT_TRUE(posterChampion(app));
    EXPECT_EQ(*posterChampion(app), final.slot(0)) << "the final, 2:0";
}

}  // namespace
}  // namespace vexo
