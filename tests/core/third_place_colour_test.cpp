// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/app/championship.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"

namespace vexo {
namespace {

// A championship loaded from its real results.
struct PlayedRun {
    explicit PlayedRun(const Tournament& t, const std::string& id)
        : tournament(t),
          app(ui, std::string(VEXO_EXAMPLES_ROOT) + id + "/", systemRegistry(), systemStarter(),
              systemFileSystem(), t) {}

    void loadGroups(int count) {
        for (int g = 0; g < count; ++g) app.clickStageLoad(tournament.groupStage(g));
    }
    const GroupStage& group(int g) { return app.group(tournament.groupStage(g)); }
    int slotPlaced(int g, const std::string& place) {
        for (int slot = 0; slot < kGroupTeams; ++slot)
            if (group(g).standing(slot).texts().place == place) return slot;
        return -1;
    }
    // The groups whose third-placed team shows the colour of a third that goes through.
    std::vector<int> groupsWithThirdColour() {
        std::vector<int> out;
        for (int g = 0; g < tournament.groupCount(); ++g) {
            for (int slot = 0; slot < kGroupTeams; ++slot)
                if (group(g).standing(slot).placeColour == PlaceColour::Third) out.push_back(g);
        }
        return out;
    }
    // The standings the views were told of: (group, slot), as often as told.
    std::multiset<std::pair<int, int>> standingsChanged() const {
        std::multiset<std::pair<int, int>> out;
        for (const FieldRef& f : ui.fields)
            if (f.kind == FieldRef::Kind::Standing) out.insert({indexOf(f.stage), f.index});
        return out;
    }

    const Tournament& tournament;
    test::RecordingUi ui;
    Championship app;
};

struct ColourCase {
    const char* id;
    std::vector<int> thirdsThrough;  // groups
    const char* qualifies;           // what places 1 and 2 say
};

class ThirdPlaceColour : public ::testing::TestWithParam<ColourCase> {};

// Every place says in words where it goes, by the championship's first round; a third that
// goes through has a colour and words of its own.
TEST_P(ThirdPlaceColour, RealResultsColourAndNameEveryPlace) {
    const ColourCase& c = GetParam();
    const Tournament tournament =
        std::string(c.id) == "euro2000" ? euro2000() : test::shippedTournament(c.id);
    PlayedRun run(tournament, c.id);
    run.loadGroups(tournament.groupCount());
    ASSERT_TRUE(run.ui.messages().empty());
    EXPECT_EQ(run.groupsWithThirdColour(), c.thirdsThrough);
    for (int g = 0; g < tournament.groupCount(); ++g) {
        SCOPED_TRACE(g);
        for (const char* place : {"1", "2", "3", "4"}) {
            const int slot = run.slotPlaced(g, place);
            ASSERT_GE(slot, 0);
            const bool third = std::string(place) == "3" &&
                               std::count(c.thirdsThrough.begin(), c.thirdsThrough.end(), g);
            const std::string note = run.group(g).placeNote(slot);
            if (std::string(place) <= "2") {
                EXPECT_EQ(run.group(g).standing(slot).placeColour, PlaceColour::Red);
                EXPECT_EQ(note, std::string("выходит в ") + c.qualifies);
            } else if (third) {
                EXPECT_EQ(note, std::string("третье место, выходит в ") + c.qualifies);
            } else {
                EXPECT_EQ(run.group(g).standing(slot).placeColour, PlaceColour::Blue);
                EXPECT_EQ(note, "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ThirdPlaceColour,
    ::testing::Values(ColourCase{"euro2000", {}, "четвертьфинал"},
                      // Slovakia, Northern Ireland, Ireland and Portugal; Albania and Turkey out.
                      ColourCase{"euro2016", {1, 2, 4, 5}, "1/8 финала"},
                      ColourCase{"wc2014", {}, "1/8 финала"}),
    [](const auto& info) { return std::string(info.param.id); });

// 2000's championship without its quarter-finals: the semi-finals take the four group winners,
// so a group's second place goes out like its third and fourth.
Tournament onlyWinnersGoOn() {
    const ShippedDescription& shipped = test::shippedDescription("euro2000");
    Description d =
        std::get<Description>(parseDescription(shipped.text, "winners.json", isShippedFlag));
    d.rounds.erase(d.rounds.begin());
    RoundEntry& semi = d.rounds[0];
    semi.matches[0].first.source = GroupPlace{0, 1};
    semi.matches[0].second.source = GroupPlace{1, 1};
    semi.matches[1].first.source = GroupPlace{2, 1};
    semi.matches[1].second.source = GroupPlace{3, 1};
    d.rounds[1].matches[0].first.source = MatchWinner{0, 0};
    d.rounds[1].matches[0].second.source = MatchWinner{0, 1};
    return std::get<Tournament>(Tournament::build(d, "winners.json"));
}

TEST(PlaceColourFromTheBracket, OnlyThePlacesTheFirstRoundTakesAreRed) {
    const Tournament tournament = onlyWinnersGoOn();
    test::RecordingUi ui;
    const std::int16_t shown = kTrue;
    GroupStage a(tournament, tournament.groupStage(0), shown, ui);
    a.setBox(0, "2");
    a.setBox(1, "1");
    const auto placed = [&a](const char* place) {
        int slot = 0;
        while (a.standing(slot).texts().place != place) ++slot;
        return slot;
    };
    EXPECT_EQ(a.standing(placed("1")).placeColour, PlaceColour::Red);
    EXPECT_EQ(a.placeNote(placed("1")), "выходит в полуфинал");
    for (const char* out : {"2", "3", "4"}) {
        EXPECT_EQ(a.standing(placed(out)).placeColour, PlaceColour::Blue) << out;
        EXPECT_EQ(a.placeNote(placed(out)), "") << out;
    }
}

// Every shipped championship takes the first two of every group straight on, as 2000 does.
TEST(PlaceColourFromTheBracket, ShippedChampionshipsTakeTheFirstTwoOfEveryGroup) {
    for (const ShippedDescription& shipped : shippedDescriptions()) {
        const std::string id(shipped.fileName.substr(0, shipped.fileName.size() - 5));
        const Tournament tournament = test::shippedTournament(id);
        for (int g = 0; g < tournament.groupCount(); ++g) {
            EXPECT_EQ(tournament.group(tournament.groupStage(g)).placeGoesOn,
                      (std::array<bool, kGroupTeams>{true, true, false, false}))
                << id << " " << g;
        }
    }
    const Tournament winners = onlyWinnersGoOn();
    EXPECT_EQ(winners.group(winners.groupStage(3)).placeGoesOn,
              (std::array<bool, kGroupTeams>{true, false, false, false}));
}

// The thirds are ranked once every group has its places; from then on a result in one group
// can move the colour in another, and the views hear of every standing that changed, no more.
TEST(ThirdPlaceColourMoves, AResultInOneGroupRecoloursAnother) {
    const Tournament tournament = test::shippedTournament("euro2016");
    PlayedRun run(tournament, "euro2016");
    run.loadGroups(tournament.groupCount() - 1);
    EXPECT_TRUE(run.groupsWithThirdColour().empty());

    run.ui.clear();
    run.loadGroups(tournament.groupCount());  // A to E again, unchanged, then F
    EXPECT_EQ(run.groupsWithThirdColour(), (std::vector<int>{1, 2, 4, 5}));
    const std::multiset<std::pair<int, int>> changed = run.standingsChanged();
    for (const int g : {1, 2, 4}) EXPECT_TRUE(changed.count({g, run.slotPlaced(g, "3")})) << g;

    // Albania beats Romania 4:0 instead of 1:0: 3 points and 4:3 put its third place above
    // Northern Ireland's (3 points, 2:2) and Portugal's (3 points, 4:4).
    const GroupTable& a = tournament.group(tournament.groupStage(0));
    const auto named = [&a](int slot) { return a.teams[slot].name; };
    int row = 0;
    while (
        !(named(a.fixtures[row].first) == "Албания" &&
          named(a.fixtures[row].second) == "Румыния") &&
        !(named(a.fixtures[row].first) == "Румыния" && named(a.fixtures[row].second) == "Албания"))
        ++row;
    const bool albaniaFirst = named(a.fixtures[row].first) == "Албания";
    const int albania = albaniaFirst ? a.fixtures[row].first : a.fixtures[row].second;
    const int romania = albaniaFirst ? a.fixtures[row].second : a.fixtures[row].first;
    run.ui.clear();
    run.app.setBox(tournament.groupStage(0), 2 * row + (albaniaFirst ? 0 : 1), "4");
    EXPECT_EQ(run.group(0).standing(albania).texts().place, "3");
    EXPECT_EQ(run.groupsWithThirdColour(), (std::vector<int>{0, 1, 4, 5}));
    const int northernIreland = run.slotPlaced(2, "3");
    EXPECT_EQ(run.group(2).nameA(northernIreland), "Северная Ирландия");
    EXPECT_EQ(run.group(2).standing(northernIreland).placeColour, PlaceColour::Blue);
    EXPECT_EQ(run.group(2).placeNote(northernIreland), "");
    EXPECT_EQ(run.standingsChanged(), (std::multiset<std::pair<int, int>>{
                                          {0, albania}, {0, romania}, {2, northernIreland}}));
}

}  // namespace
}  // namespace vexo
