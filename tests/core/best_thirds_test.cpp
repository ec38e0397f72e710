// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/app/championship.h"
#include "core/group/thirds.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"
#include "tests/support/test_tournament.h"

namespace vexo {
namespace {

// A championship with its own fixture: the stage windows of one run.
struct ThirdsRun {
    explicit ThirdsRun(const Tournament& t)
        : tournament(t),
          app(ui, "/nowhere/", systemRegistry(), systemStarter(), systemFileSystem(), t) {}

    // Every match won by the team of the earlier slot, 1:0; the team in slot 2 beats the one in
    // slot 3 by `margin`: in every group slot 0 is first, slot 1 second, slot 2 third.
    void playGroup(int g, int margin) {
        const StageId stage = tournament.groupStage(g);
        const GroupTable& table = tournament.group(stage);
        for (int row = 0; row < kGroupRows; ++row) {
            const Fixture& f = table.fixtures[static_cast<std::size_t>(row)];
            const int goals = std::min(f.first, f.second) == 2 ? margin : 1;
            app.setBox(stage, 2 * row, f.first < f.second ? std::to_string(goals) : "0");
            app.setBox(stage, 2 * row + 1, f.first < f.second ? "0" : std::to_string(goals));
        }
    }
    // Every match a draw, 0:0.
    void drawGroup(int g) {
        const StageId stage = tournament.groupStage(g);
        for (int box = 0; box < 2 * kGroupRows; ++box) app.setBox(stage, box, "0");
    }
    std::string third(int g) {
        const GroupStage& group = app.group(tournament.groupStage(g));
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            if (group.standing(slot).texts().place == "3") return group.nameA(slot);
        }
        return {};
    }
    std::vector<int> rankedGroups() {
        std::vector<const GroupStage*> groups;
        for (int g = 0; g < tournament.groupCount(); ++g) {
            groups.push_back(&app.group(tournament.groupStage(g)));
        }
        std::vector<int> out;
        for (const ThirdPlaced& t : rankThirds(tournament.thirds(), groups)) out.push_back(t.group);
        return out;
    }

    const Tournament& tournament;
    test::RecordingUi ui;
    Championship app;
};

struct TableShape {
    const char* id;
    std::size_t rows;
    int thirds;  // that go through
};

// Every row of each shipped table: the thirds of its groups go through and play where it says,
// each against a team of another group, within its slot's pool where the slot has one, and no
// group's third twice.
class CombinationTable : public ::testing::TestWithParam<TableShape> {};

TEST_P(CombinationTable, EveryRowSeedsItsPairings) {
    const std::string id = GetParam().id;
    const std::string text = std::string(test::shippedDescription(id).text);
    const Description d = test::testDescription(text, id + ".json");
    const Tournament t = test::shippedTournament(id);
    ASSERT_EQ(d.thirds->combinations.size(), GetParam().rows);
    EXPECT_EQ(t.thirds().count, GetParam().thirds);
    const RoundEntry& firstRound = d.rounds.front();
    for (const ThirdsCombination& row : d.thirds->combinations) {
        std::string letters;
        for (int g : row.groups) letters += d.groups[static_cast<std::size_t>(g)].letter;
        SCOPED_TRACE(letters);
        ThirdsRun run(t);
        for (int g = 0; g < t.groupCount(); ++g) {
            const bool through = std::count(row.groups.begin(), row.groups.end(), g) != 0;
            run.playGroup(g, through ? 5 : 1);
        }
        run.app.seedThrough(t.roundStage(0));
        EXPECT_TRUE(run.ui.messages().empty());
        const KnockoutStage& round = run.app.knockout(t.roundStage(0));
        std::set<int> thirdsFrom;
        for (int k = 0; k < round.slotCount(); ++k) {
            const SlotSource& source = t.round(t.roundStage(0))
                                           .matches[static_cast<std::size_t>(k / 2)]
                                           .sources[static_cast<std::size_t>(k % 2)];
            if (const auto* third = std::get_if<BestThird>(&source)) {
                const int group = row.thirds[static_cast<std::size_t>(third->rank - 1)];
                EXPECT_TRUE(thirdsFrom.insert(group).second) << "slot " << k;
                EXPECT_EQ(round.slot(k).name, run.third(group)) << "slot " << k;
                const MatchEntry& match = firstRound.matches[static_cast<std::size_t>(k / 2)];
                const SlotEntry& entry = k % 2 == 0 ? match.first : match.second;
                if (!entry.pool.empty()) {
                    EXPECT_TRUE(std::count(entry.pool.begin(), entry.pool.end(), group))
                        << "slot " << k;
                }
                const SlotEntry& opponent = k % 2 == 0 ? match.second : match.first;
                if (const auto* place = std::get_if<GroupPlace>(&opponent.source)) {
                    EXPECT_NE(place->group, group) << "slot " << k;
                }
            } else {
                const auto& place = std::get<GroupPlace>(source);
                const GroupStage& group = run.app.group(t.groupStage(place.group));
                EXPECT_EQ(round.slot(k).name, group.nameA(place.place - 1)) << "slot " << k;
            }
        }
        EXPECT_EQ(thirdsFrom, std::set<int>(row.groups.begin(), row.groups.end()));
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CombinationTable,
                         ::testing::Values(TableShape{"euro2016", 15, 4},
                                           TableShape{"euro2020", 15, 4},
                                           TableShape{"euro2024", 15, 4},
                                           TableShape{"wc2026", 495, 8}),
                         [](const auto& info) { return std::string(info.param.id); });

// Until every group has its places, the slots of the thirds stay as they were.
TEST(BestThirds, WaitForEveryGroup) {
    const Tournament t = test::shippedTournament("euro2016");
    ThirdsRun run(t);
    for (int g = 0; g + 1 < t.groupCount(); ++g) run.playGroup(g, g < 4 ? 5 : 1);
    run.app.seedThrough(t.roundStage(0));
    const KnockoutStage& round = run.app.knockout(t.roundStage(0));
    EXPECT_EQ(round.slot(3).name, "");                                       // 3A/C/D
    EXPECT_EQ(round.slot(2).name, run.app.group(t.groupStage(1)).nameA(0));  // B1
    EXPECT_TRUE(run.rankedGroups().empty());
    run.playGroup(t.groupCount() - 1, 1);
    run.app.seedThrough(t.roundStage(0));
    EXPECT_EQ(round.slot(3).name, run.third(3));  // the row ABCD plays 3D there: CDAB
}

// Thirds level on every figure are ranked by the thirds' own criteria: their fixed order, or
// the order of their groups.
TEST(BestThirds, LevelThirdsGoByTheLastCriterion) {
    const std::string text = std::string(test::shippedDescription("euro2016").text);
    const Description fixedOrder = test::testDescription(text, "euro2016.json");
    std::string bySlot = text;
    const std::string from = R"("tie_break": [
      "points",
      "goal_difference",
      "goals",
      "fixed_order"
    ])";
    const std::size_t at = bySlot.find(from);
    ASSERT_NE(at, std::string::npos);
    bySlot.replace(at, from.size(), R"("tie_break": ["points", "slot"])");

    // The third of each group by the fixed order, then those by the thirds' fixed order.
    std::vector<std::pair<int, int>> thirds;  // rank in the thirds' order, group
    for (std::size_t g = 0; g < fixedOrder.groups.size(); ++g) {
        std::vector<int> teams = fixedOrder.groups[g].teams;
        const auto rank = [&](const std::vector<int>& order, int team) {
            return std::find(order.begin(), order.end(), team) - order.begin();
        };
        std::sort(teams.begin(), teams.end(), [&](int a, int b) {
            return rank(fixedOrder.fixedOrder, a) < rank(fixedOrder.fixedOrder, b);
        });
        thirds.push_back(
            {static_cast<int>(rank(fixedOrder.thirds->fixedOrder, teams[2])), static_cast<int>(g)});
    }
    std::sort(thirds.begin(), thirds.end());
    std::vector<int> byFixedOrder;
    for (const auto& [rank, group] : thirds) byFixedOrder.push_back(group);

    struct Case {
        const char* name;
        std::string text;
        std::vector<int> groups;
    };
    for (const Case& c : std::vector<Case>{{"fixed order", text, byFixedOrder},
                                           {"slot", bySlot, {0, 1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.name);
        const auto built = Tournament::build(test::testDescription(c.text, "f.json"), "f.json");
        ASSERT_TRUE(std::holds_alternative<Tournament>(built));
        ThirdsRun run(std::get<Tournament>(built));
        for (int g = 0; g < run.tournament.groupCount(); ++g) run.drawGroup(g);
        EXPECT_EQ(run.rankedGroups(), c.groups);
    }
    EXPECT_NE(byFixedOrder, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

struct ReaderCase {
    const char* name;
    std::string from, to;
    const char* line;
};

void expectRefused(const std::string& text, const std::vector<ReaderCase>& cases) {
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string changed = text;
        const std::size_t at = changed.find(c.from);
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, c.from.size(), c.to);
        const auto parsed = parseDescription(changed, "f.json", test::anyFlag);
        const auto* error = std::get_if<DescriptionError>(&parsed);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->line, c.line);
        EXPECT_LE(error->line.size(), std::string("f.json").size() + kMaxDescriptionErrorBytes);
    }
}

// A thirds block that cannot be followed is refused with one line that says where.
TEST(BestThirds, AFaultyThirdsBlockIsRefused) {
    const std::string text = std::string(test::shippedDescription("euro2016").text);
    const std::string first = R"({
        "groups": "ABCD",
        "thirds": "CDAB"
      },)";
    const std::vector<ReaderCase> cases = {
        {"head-to-head across groups", R"("fixed_order"
    ],
    "fixed_order")",
         R"("head_to_head_points", "fixed_order"
    ],
    "fixed_order")",
         "f.json: thirds.tie_break[3]: teams of different groups have no head-to-head"},
        {"a row missing", first, "",
         "f.json: thirds.combinations: must have 15 rows, one for each choice of the groups: none "
         "for ABCD"},
        {"a row repeated", first, first + first,
         "f.json: thirds.combinations[1].groups: repeats an earlier row"},
        {"not a permutation", R"("thirds": "CDAB")", R"("thirds": "CDAA")",
         "f.json: thirds.combinations[0].thirds: must name the groups of \"groups\", each once"},
        {"a group twice", R"("groups": "ABCD")", R"("groups": "ABCC")",
         "f.json: thirds.combinations[0].groups: names a group twice"},
        {"no such group", R"("groups": "ABCD")", R"("groups": "ABCX")",
         "f.json: thirds.combinations[0].groups: no group \"X\""},
        {"rows of different sizes", R"("groups": "ABCE",
        "thirds": "CABE")",
         R"("groups": "ABC",
        "thirds": "CAB")",
         "f.json: thirds.combinations[1].groups: must name as many groups as the first row"},
        {"a mistyped key in a row", R"("groups": "ABCD")", R"("grups": "ABCD")",
         "f.json: thirds.combinations[0].grups: unknown key"},
        {"a window that is no name", R"("id": "round16",)",
         R"("id": "round16", "window": "frmG 18",)",
         "f.json: rounds[0].window: must be at most 32 Latin letters, digits and _, from a letter"},
    };
    expectRefused(text, cases);
}

// The World Cup's table of 495 rows is refused where a row is missing, repeated or not
// consistent with the round it seeds: a group twice, or outside the pool of its match.
TEST(BestThirds, AFaultyTableOfTheWorldCupIsRefused) {
    const std::string text = std::string(test::shippedDescription("wc2026").text);
    const std::string first = R"({
        "groups": "EFGHIJKL",
        "thirds": "EJIFHGLK"
      },)";
    expectRefused(
        text,
        {
            {"a row missing", first, "",
             "f.json: thirds.combinations: must have 495 rows, one for each choice of the groups: "
             "none for EFGHIJKL"},
            {"a row repeated", first, first + first,
             "f.json: thirds.combinations[1].groups: repeats an earlier row"},
            {"a group twice", R"("thirds": "EJIFHGLK")", R"("thirds": "EJIFHGLL")",
             "f.json: thirds.combinations[0].thirds: must name the groups of \"groups\", each "
             "once"},
            {"a group outside its match's pool", R"("thirds": "EJIFHGLK")",
             R"("thirds": "EJIFHGKL")",
             "f.json: thirds.combinations[0].thirds: column 8 names group L, outside the pool "
             "\"EHIJK\" of rounds[0].matches[7].slots[1]"},
            {"two columns swapped", R"("thirds": "EJIFHGLK")", R"("thirds": "JEIFHGLK")",
             "f.json: thirds.combinations[0].thirds: column 1 names group J, outside the pool "
             "\"CEFHI\" of rounds[0].matches[6].slots[1]"},
            {"a pool naming a group twice", R"("pool": "CEFHI")", R"("pool": "CEFHH")",
             "f.json: rounds[0].matches[6].slots[1].pool: names a group twice"},
            {"a pool naming no group", R"("pool": "CEFHI")", R"("pool": "CEFHX")",
             "f.json: rounds[0].matches[6].slots[1].pool: no group \"X\""},
            {"a pool on a winner's slot", R"("winner": "R32_2")",
             R"("winner": "R32_2", "pool": "AB")",
             "f.json: rounds[1].matches[0].slots[0]: has a key too many"},
        });
}

}  // namespace
}  // namespace vexo
