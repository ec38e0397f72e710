// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "tests/model/championship_rules.h"
#include "tests/model/model.h"
#include "tests/model/model_run.h"
#include "tests/model/step.h"
#include "tests/model/text_rules.h"
#include "tests/support/shipped_tournament.h"

// The model checked against the worked examples of the rules, and sequences that core and model
// must run alike. Cases printed by vexo_model_check go at the end.
namespace vexo::model {
namespace {

constexpr StageId kGroups[] = {e2000::GroupA, e2000::GroupB, e2000::GroupC, e2000::GroupD};

FieldRef box(StageId stage, int index) {
    return {stage, FieldRef::Kind::ScoreBox, index};
}
Effect focusOn(FieldRef target) {
    return {Effect::Kind::Focus, target, {}};
}

// Types a result into group A's boxes: "9:8" into Text0(row) and Text1(row).
void play(Model& m, int row, const char* result) {
    m.setBox(e2000::GroupA, 2 * row, std::string(1, result[0]));
    m.setBox(e2000::GroupA, 2 * row + 1, std::string(1, result[2]));
}

// The model reads the descriptions apart from the core: both must find the same teams, fixture
// order and cells in them.
TEST(ModelTables, CellsStandWhereTheFixturesPutThem) {
    for (const char* id : {"euro1996", "euro2000", "euro2004", "euro2008", "euro2012"}) {
        const ChampionshipRules& rules = shippedRules(id);
        const Tournament core = test::shippedTournament(id);
        for (StageId g : kGroups) {
            const GroupRules& group = rules.groups[indexOf(g)];
            for (int slot = 0; slot < 4; ++slot)
                EXPECT_EQ(group.teams[slot].name, core.group(g).teams[slot].name) << id;
            for (int row = 0; row < 6; ++row) {
                const int p = group.first[row], q = group.second[row];
                EXPECT_EQ(group.cellOf(p, q), 2 * row) << id << " " << indexOf(g) << " " << row;
                EXPECT_EQ(group.cellOf(q, p), 2 * row + 1) << id << " " << indexOf(g) << " " << row;
                EXPECT_EQ(core.group(g).fixtures[row].first, p) << id;
                EXPECT_EQ(core.group(g).fixtures[row].second, q) << id;
            }
        }
    }
}

TEST(ModelRanking, DifferenceBeforeGoalsForWithTwoDigitTotals) {
    Model m;
    const char* results[] = {"9:8", "1:1", "9:0", "7:9", "5:5", "9:9"};
    for (int row = 0; row < 6; ++row) play(m, row, results[row]);
    const auto& s = m.state().groups[0]->standings;
    const StandingRow expected[] = {
        {"2", "1", "0", "23 : 20", "7", "1", Colour::Red},
        {"1", "1", "1", "26 : 18", "4", "2", Colour::Red},
        {"0", "2", "1", "6 : 15", "2", "4", Colour::Blue},
        {"0", "2", "1", "17 : 19", "2", "3", Colour::Blue},
    };
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(s[slot], expected[slot]) << slot;
}

TEST(ModelRanking, TiesGoToGoalsForThenToTheLowerSlot) {
    struct Case {
        std::vector<const char*> results;  // rows 0, 1, ... of group A
        std::array<const char*, 4> places;
    };
    const Case cases[] = {
        {{"2:1"}, {"1", "4", "2", "3"}},  // an unplayed team ranks above a loser
        {{"0:0"}, {"1", "2", "3", "4"}},
        {{"", "1:1"}, {"3", "4", "1", "2"}},
        {{"3:1", "4:2"}, {"2", "4", "1", "3"}},
    };
    for (const Case& c : cases) {
        Model m;
        for (std::size_t row = 0; row < c.results.size(); ++row) {
            if (*c.results[row]) play(m, static_cast<int>(row), c.results[row]);
        }
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(m.state().groups[0]->standings[slot].LebM, c.places[slot])
                << c.results.back() << " slot " << slot;
        }
    }
}

// Three teams level on points, on core and model alike: the 2000 rule takes the overall goal
// difference, the later ones the matches among the three, and 2012 those among the two that
// these still leave level.
TEST(ModelRanking, HeadToHeadAndItsSecondApplication) {
    struct Case {
        const char* championship;
        std::array<const char*, 6> results;  // rows of group A
        std::array<const char*, 4> places;
    };
    // Slot 0 beats 1, 1 beats 2, 2 beats 0, and all three beat 3, 0 by most.
    constexpr std::array<const char*, 6> kCycle = {"1:0", "1:0", "1:0", "0:5", "2:0", "0:1"};
    const Case cases[] = {
        {"euro2000", kCycle, {"1", "3", "2", "4"}},
        {"euro2004", kCycle, {"3", "2", "1", "4"}},
        // Greece, Russia and the Czechs on 4 points; among them Greece and the Czechs are level,
        // and the Czechs beat Greece. By the overall figures and the fixed order Greece were first.
        {"euro2012", {"0:0", "2:1", "0:2", "0:0", "3:0", "0:0"}, {"4", "2", "3", "1"}},
    };
    for (const Case& c : cases) {
        ModelRun run(c.championship);
        for (int row = 0; row < 6; ++row) {
            run.setBox(e2000::GroupA, 2 * row, std::string(1, c.results[row][0]));
            run.setBox(e2000::GroupA, 2 * row + 1, std::string(1, c.results[row][2]));
        }
        EXPECT_EQ(run.difference(), "") << c.championship;
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(run.model().state().groups[0]->standings[slot].LebM, c.places[slot])
                << c.championship << " slot " << slot;
        }
    }
}

TEST(ModelScoreEntry, GroupAndKnockoutWalks) {
    Model m;
    m.clickTab(e2000::GroupA);
    m.setBox(e2000::GroupA, 6, "1");  // Text0(3) while Text1(3) is empty
    m.setBox(e2000::GroupA, 7, "x");
    EXPECT_EQ(m.effects,
              (std::vector<Effect>{focusOn(box(e2000::GroupA, 0)),  // the tab
                                   focusOn(box(e2000::GroupA, 7)),
                                   focusOn(box(e2000::GroupA, 7)),
                                   {Effect::Kind::Message, {}, "Incorrect data input"}}));
    m.effects.clear();
    m.clickTab(e2000::Quarter);
    // Quarter-final 4, boxes 12 to 15: level at 2, then 5 to 4 on penalties.
    m.setBox(e2000::Quarter, 12, "2");
    m.setBox(e2000::Quarter, 13, "2");
    m.setBox(e2000::Quarter, 14, "5");
    m.setBox(e2000::Quarter, 15, "4");
    const FieldRef save{e2000::Quarter, FieldRef::Kind::SaveButton, 0};
    EXPECT_EQ(m.effects, (std::vector<Effect>{focusOn(box(e2000::Quarter, 0)),  // the tab
                                              focusOn(box(e2000::Quarter, 13)),
                                              focusOn(box(e2000::Quarter, 14)),
                                              focusOn(box(e2000::Quarter, 15)), focusOn(save)}));
    EXPECT_TRUE(m.state().knockouts[0]->enabled[14]);
}

TEST(ModelFiles, SavedBytesAndLinesRead) {
    Model m;
    play(m, 0, "2:1");
    m.save(e2000::GroupA);
    std::string bytes = "2\r\n1\r\n";
    for (int line = 0; line < 10; ++line) bytes += "\r\n";
    EXPECT_EQ(m.files["VexoRezA.txt"], bytes);
    EXPECT_EQ(fileLines("a\r\nb\nc\rd", 9), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(fileLines("\r\n\n\r\r\n", 9), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(fileLines("1\r\n2\r\n3", 2), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(fileLines(std::string(40000, 'x') + "\r\n5", 9),
              (std::vector<std::string>{std::string(32767, 'x'), "5"}));
}

TEST(ModelNumbers, KnockoutBoxesCompareExactly) {
    EXPECT_GT(compareNumbers("3a", "a3"), 0);
    EXPECT_EQ(compareNumbers("", "0"), 0);
    EXPECT_EQ(compareNumbers(" 1 2", "12"), 0);
    EXPECT_LT(compareNumbers("-5", ""), 0);
    EXPECT_EQ(compareNumbers("-0", "+0"), 0);
    EXPECT_LT(compareNumbers("12345678901234567890", "12345678901234567891"), 0);
    EXPECT_GT(compareNumbers("0010", "9"), 0);
}

TEST(ModelPrinting, StepsPrintAsCppThatYieldsTheSameBytes) {
    EXPECT_EQ(cppString(""), "\"\"");
    EXPECT_EQ(cppString("a\"\\\r\n\t\x01"), R"("a\"\\\r\n\t\001")");
    EXPECT_EQ(cppString("1" + std::string(20, '0') + "'"),
              R"(std::string("1") + std::string(20, '0') + "'")");
    EXPECT_EQ(cppString(std::string(16, '\'')), R"(std::string(16, '\''))");
    EXPECT_EQ(toCpp({Step::Kind::SetBox, e2000::Semi, 3, "x"}, shippedRules("euro2000")),
              R"(run.setBox(e2000::Semi, 3, "x");)");
    EXPECT_EQ(toCpp({Step::Kind::ClickTab, stageAtIndex(8)}, shippedRules("wc2014")),
              R"(run.clickTab(stageAtIndex(8));)");
}

// Core and model alike through the roads the rules describe most closely.
TEST(ModelCases, LoadAllFirstSeedsEveryKnockoutWindow) {
    ModelRun run;
    run.writeFile(e2000::GroupA, "1\r\n0\r\n0\r\n0\r\n");
    run.writeFile(e2000::GroupB, "0\n2\n");
    run.writeFile(e2000::GroupC, "x\r1\r");
    run.writeFile(e2000::Quarter, "2\r\n2\r\n5\r\n4\r\n\r\n3\r\n");
    run.clickLoadAll();
    run.clickTab(e2000::Final);
    run.clickTab(e2000::Quarter);
    run.clickStageLoad(e2000::Quarter);
    run.setBox(e2000::Quarter, 15, "3");
    run.clickSaveAll();
    run.clickStageExit(e2000::Quarter);
    EXPECT_EQ(run.difference(), "");
    EXPECT_EQ(run.model().state().knockouts[1]->slots[2].name,
              "Турция");  // B2, through on penalties
}

// The real results of a 24-team and a 32-team championship, loaded and followed to the final on
// core and model alike: in 2016 the third-placed teams of B, C, E and F went through, and
// Portugal, third in F, reached the final; in 2014 the semi-finals' losers met for third place.
TEST(ModelCases, RealResultsReachTheFinalThroughThirdsAndLosers) {
    struct Case {
        const char* championship;
        int roundOf16;                                                    // its stage index
        std::vector<std::pair<int, const char*>> thirdPlacedInRoundOf16;  // slot, team
        const char* thirdPlaceMatch[2];                                   // empty: none
        const char* final[2];
    };
    const Case cases[] = {
        {"euro2016",
         6,
         {{3, "Северная Ирландия"}, {5, "Португалия"}, {7, "Ирландия"}, {9, "Словакия"}},
         {},
         {"Португалия", "Франция"}},
        {"wc2014", 8, {}, {"Бразилия", "Голландия"}, {"Германия", "Аргентина"}},
    };
    for (const Case& c : cases) {
        ModelRun run(c.championship);
        const ChampionshipRules& rules = shippedRules(c.championship);
        for (int s = 0; s < rules.stageCount(); ++s) {
            const StageId stage = stageAtIndex(s);
            std::ifstream in(
                std::string(VEXO_EXAMPLES_ROOT) + c.championship + "/" + rules.fileName(stage),
                std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            run.writeFile(stage, bytes.str());
        }
        run.clickLoadAll();
        const StageId final = stageAtIndex(rules.stageCount() - 1);
        run.clickTab(final);
        EXPECT_EQ(run.difference(), "") << c.championship;
        const auto& knockouts = run.model().state().knockouts;
        EXPECT_EQ(knockouts.front()->slots.size(), 16u) << c.championship;
        for (const auto& [slot, team] : c.thirdPlacedInRoundOf16)
            EXPECT_EQ(knockouts.front()->slots[slot].name, team) << c.championship << " " << slot;
        if (c.thirdPlaceMatch[0]) {
            const KnockoutWindow& third = *knockouts[knockouts.size() - 2];
            EXPECT_EQ(third.slots[0].name, c.thirdPlaceMatch[0]);
            EXPECT_EQ(third.slots[1].name, c.thirdPlaceMatch[1]);
        }
        EXPECT_EQ(knockouts.back()->slots[0].name, c.final[0]) << c.championship;
        EXPECT_EQ(knockouts.back()->slots[1].name, c.final[1]) << c.championship;
        EXPECT_EQ(rules.roundStage(0), stageAtIndex(c.roundOf16));
    }
}

// Found by vexo_model_check --seed 20000610, sequence 1717: numbers beyond a double's precision
// decided nothing, so the semi-final kept its empty slot.
TEST(ModelCases, LongNumbersDecideOnTheirLastDigit) {
    ModelRun run;
    run.setBox(e2000::GroupA, 5, "1");
    run.setBox(e2000::GroupA, 4, "0");
    run.setBox(e2000::Quarter, 1, "90071992547409931");
    run.setBox(e2000::Quarter, 0, "90071992547409930");
    run.clickTab(e2000::Final);
    EXPECT_EQ(run.difference(), "");
}

// Killed twice: loaded texts come back only beside typed ones, a saved stage's do not, and what
// is restored stays unsaved for the next start.
TEST(ModelCases, KillAndRestoreGivesBackTheUnsavedTexts) {
    ModelRun run;
    run.writeFile(e2000::GroupA, "1\r\n0\r\n");
    run.load(e2000::GroupA);
    run.killAndRestore();
    EXPECT_TRUE(run.model().journal().empty());
    run.load(e2000::GroupA);
    run.setBox(e2000::GroupA, 1, "2");
    run.clickTab(e2000::Quarter);
    run.setBox(e2000::Quarter, 0, "1");
    run.setBox(e2000::GroupB, 0, "3");
    run.save(e2000::GroupB);
    run.killAndRestore();
    run.killAndRestore();
    EXPECT_EQ(run.difference(), "");
    EXPECT_EQ(run.model().state().groups[0]->boxes[1], "2");
    EXPECT_EQ(run.model().state().groups[1]->boxes[0], "");
    EXPECT_EQ(run.model().journal().size(), 3u);
}

}  // namespace
}  // namespace vexo::model
