// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/tournament.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/euro2000_names.h"
#include "core/data/shipped_data.h"

namespace vexo {
namespace {

// The 2000 description with the first `from` of each pair replaced, in order.
std::string euro2000With(const std::vector<std::pair<std::string, std::string>>& replacements) {
    std::ifstream in(VEXO_TOURNAMENTS_DIR "euro2000.json", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    std::string text = out.str();
    for (const auto& [from, to] : replacements) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

Description parsed(const std::string& text) {
    auto description = parseDescription(text, "f.json", isShippedFlag);
    if (auto* error = std::get_if<DescriptionError>(&description)) {
        ADD_FAILURE() << error->line;
        return {};
    }
    return std::get<Description>(std::move(description));
}

std::string refusal(const Description& description) {
    const auto built = Tournament::build(description, "f.json");
    const auto* error = std::get_if<DescriptionError>(&built);
    return error ? error->line : "built";
}

struct ShapeCase {
    const char* name;
    std::string text;
    const char* line;
};

// Two of the four groups' thirds go on, by a table of six rows.
const std::string kTwoThirds =
    R"("thirds": {"tie_break": ["points", "slot"], "combinations": [)"
    R"({"groups": "AB", "thirds": "BA"}, {"groups": "AC", "thirds": "CA"},)"
    R"({"groups": "AD", "thirds": "DA"}, {"groups": "BC", "thirds": "CB"},)"
    R"({"groups": "BD", "thirds": "DB"}, {"groups": "CD", "thirds": "DC"}]},)"
    "\n  \"rounds\": [";

// A description that reads but is not a consistent bracket is refused with one line.
TEST(TournamentBuild, RefusesWhatIsNotAConsistentBracket) {
    const std::vector<ShapeCase> cases = {
        {"a winner taken twice", euro2000With({{"\"winner\": \"QF1\"", "\"winner\": \"QF2\""}}),
         "f.json: rounds[1].matches[1]: a match's winner goes on to one slot only"},
        {"the final takes a quarter-final's winner",
         euro2000With({{"\"winner\": \"SF1\"", "\"winner\": \"QF1\""}}),
         "f.json: rounds[2].matches[0]: a match's winner goes on to one slot only"},
        {"a loser taken twice",
         euro2000With({{"\"winner\": \"SF1\"", "\"loser\": \"SF2\""},
                       {"\"winner\": \"SF2\"", "\"loser\": \"SF2\""}}),
         "f.json: rounds[2].matches[0]: a match's loser goes on to one slot only"},
        {"a quarter-final's winner goes nowhere",
         euro2000With({{"\"winner\": \"QF3\"", "\"loser\": \"QF3\""}}),
         "f.json: rounds[0].matches[2]: its winner goes on to no slot"},
        {"a group's place taken twice",
         euro2000With({{"\"group\": \"A\",\n              \"place\": 2",
                        "\"group\": \"A\",\n              \"place\": 1"}}),
         "f.json: rounds[0].matches[1]: a group's place goes on to one slot only"},
        {"a group's place in the semi-finals",
         euro2000With({{"\"winner\": \"QF3\"", "\"group\": \"C\", \"place\": 3"}}),
         "f.json: rounds[1].matches[0]: a slot after the first round takes a winner or a loser"},
        {"a winner in the first round",
         euro2000With({{"\"group\": \"B\",\n              \"place\": 2", "\"winner\": \"QF2\""}}),
         "f.json: rounds[0].matches[0].slots[0].winner: no match \"QF2\" in an earlier round"},
        {"a best third without the thirds block",
         euro2000With({{"\"group\": \"B\",\n              \"place\": 2", "\"third\": 1"}}),
         "f.json: rounds[0].matches[0].slots[0]: a best third needs the \"thirds\" block"},
        {"the thirds block without its slots", euro2000With({{"\"rounds\": [", kTwoThirds}}),
         "f.json: thirds: the slots \"third\" must take 1 to 2, the columns of the combination "
         "table, each once"},
        {"a best third beyond the table's columns",
         euro2000With({{"\"rounds\": [", kTwoThirds},
                       {"\"group\": \"B\",\n              \"place\": 2", "\"third\": 3"},
                       {"\"group\": \"A\",\n              \"place\": 2", "\"third\": 1"}}),
         "f.json: rounds[0].matches[0].slots[0].third: must be 1 to 2, a column of the "
         "combination table"},
        {"a window named twice",
         euro2000With({{"\"id\": \"semi\",", "\"id\": \"semi\", \"window\": \"frmG_14\","}}),
         "f.json: rounds[1]: the window \"frmG_14\" is named twice"},
        {"a round's window named as the help window",
         euro2000With({{"\"id\": \"semi\",", "\"id\": \"semi\", \"window\": \"frmHlp\","}}),
         "f.json: rounds[1]: the window \"frmHlp\" is the name of a window of the program's own"},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto description = parseDescription(c.text, "f.json", isShippedFlag);
        if (const auto* error = std::get_if<DescriptionError>(&description)) {
            EXPECT_EQ(error->line, c.line);
            continue;
        }
        EXPECT_EQ(refusal(std::get<Description>(description)), c.line);
    }
}

TEST(TournamentBuild, RefusesABracketWithoutOneFinalOrTooLarge) {
    const Description euro = parsed(euro2000With({}));
    Description d = euro;
    d.rounds[0].matches.resize(17, d.rounds[0].matches[0]);
    EXPECT_EQ(refusal(d), "f.json: rounds[0].matches: must have at most 16 matches");
    d = euro;
    d.groups.resize(45, d.groups[0]);  // 48 stages in all
    EXPECT_NE(refusal(d), "f.json: more than 48 groups and rounds");
    d.groups.push_back(d.groups[0]);
    EXPECT_EQ(refusal(d), "f.json: more than 48 groups and rounds");
    d = euro;
    d.rounds.pop_back();
    EXPECT_EQ(refusal(d), "f.json: rounds[1].matches: the last round is the final, of one match");
    d.rounds.clear();
    EXPECT_EQ(refusal(d), "f.json: rounds: must not be empty");
}

// Two best thirds take the places of two runners-up; the table's row seeds them.
TEST(TournamentBuild, FollowsBestThirdsAndWindowNames) {
    const Description d = parsed(
        euro2000With({{"\"rounds\": [", kTwoThirds},
                      {"\"id\": \"quarter\",", "\"id\": \"quarter\", \"window\": \"frmG_Q\","},
                      {"\"group\": \"B\",\n              \"place\": 2", "\"third\": 2"},
                      {"\"group\": \"A\",\n              \"place\": 2", "\"third\": 1"}}));
    const auto built = Tournament::build(d, "f.json");
    ASSERT_TRUE(std::holds_alternative<Tournament>(built)) << refusal(d);
    const Tournament& t = std::get<Tournament>(built);
    EXPECT_EQ(t.stage(e2000::Quarter).windowName, "frmG_Q");
    EXPECT_EQ(t.stage(e2000::Semi).windowName, "frmG_12");
    EXPECT_EQ(t.thirds().count, 2);
    EXPECT_EQ(t.thirds().columns.size(), 6U);
    EXPECT_EQ(t.thirds().columns.at({1, 3}), (std::vector<int>{3, 1}));
    EXPECT_EQ(t.finalStage(), e2000::Final);
}

}  // namespace
}  // namespace vexo
