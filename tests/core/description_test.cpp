// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/description.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/app/euro2000_names.h"
#include "core/data/shipped_data.h"
#include "core/data/tournament.h"
#include "tests/support/shipped_tournament.h"

namespace vexo {
namespace {

std::string fileText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
std::string euro2000Text() {
    return fileText(VEXO_TOURNAMENTS_DIR "euro2000.json");
}

// The 2000 championship as its windows showed it when its tables were written into the program:
// the description must give exactly these texts, times in Moscow time.
struct FixtureShown {
    int first, second;
    const char *caption, *date, *time, *city;
};
struct GroupShown {
    std::array<std::pair<const char*, const char*>, 4> teams;
    std::array<FixtureShown, 6> fixtures;
};
struct MatchShown {
    const char *date, *time, *city;
};

const std::array<GroupShown, 4> kGroups = {{
    {{{{"Германия", "de"}, {"Румыния", "ro"}, {"Португалия", "pt"}, {"Англия", "en"}}},
     {{
         {0, 1, "Германия–Румыния", "12 Июня", "20:00", "Льеж"},
         {2, 3, "Португалия–Англия", "12 Июня", "22:45", "Эйндховен"},
         {1, 2, "Румыния–Португалия", "17 Июня", "20:00", "Арнем"},
         {3, 0, "Англия–Германия", "17 Июня", "22:45", "Шарлеруа"},
         {2, 0, "Португалия–Германия", "20 Июня", "22:45", "Роттердам"},
         {3, 1, "Англия–Румыния", "20 Июня", "22:45", "Шарлеруа"},
     }}},
    {{{{"Бельгия", "be"}, {"Швеция", "se"}, {"Турция", "tr"}, {"Италия", "it"}}},
     {{
         {0, 1, "Бельгия–Швеция", "10 Июня", "22:45", "Брюссель"},
         {2, 3, "Турция–Италия", "11 Июня", "16:30", "Арнем"},
         {3, 0, "Италия–Бельгия", "14 Июня", "22:45", "Брюссель"},
         {1, 2, "Швеция–Турция", "15 Июня", "22:45", "Эйндховен"},
         {2, 0, "Турция–Бельгия", "19 Июня", "22:45", "Брюссель"},
         {3, 1, "Италия–Швеция", "19 Июня", "22:45", "Эйндховен"},
     }}},
    {{{{"Испания", "es"}, {"Норвегия", "no"}, {"Югославия", "yu"}, {"Словения", "si"}}},
     {{
         {0, 1, "Испания–Норвегия", "13 Июня", "20:00", "Роттердам"},
         {2, 3, "Югославия–Словения", "13 Июня", "22:45", "Шарлеруа"},
         {3, 0, "Словения–Испания", "18 Июня", "20:00", "Амстердам"},
         {1, 2, "Норвегия–Югославия", "18 Июня", "22:45", "Льеж"},
         {2, 0, "Югославия–Испания", "21 Июня", "20:00", "Брюгге"},
         {3, 1, "Словения–Норвегия", "21 Июня", "20:00", "Арнем"},
     }}},
    {{{{"Франция", "fr"}, {"Дания", "dk"}, {"Голландия", "nl"}, {"Чехия", "cz"}}},
     {{
         {0, 1, "Франция–Дания", "11 Июня", "20:00", "Брюгге"},
         {2, 3, "Голландия–Чехия", "11 Июня", "22:45", "Амстердам"},
         {1, 2, "Дания–Голландия", "16 Июня", "20:00", "Роттердам"},
         {3, 0, "Чехия–Франция", "16 Июня", "22:45", "Брюгге"},
         {2, 0, "Голландия–Франция", "21 Июня", "22:45", "Амстердам"},
         {3, 1, "Чехия–Дания", "21 Июня", "22:45", "Льеж"},
     }}},
}};

const std::array<std::vector<MatchShown>, 3> kKnockouts = {{
    {{
        {"24 Июня", "20:00", "Амстердам"},
        {"24 Июня", "22:45", "Бруссель"},
        {"25 Июня", "20:00", "Роттердам"},
        {"25 Июня", "22:45", "Бругге"},
    }},
    {{
        {"28 Июня", "22:45", "Амстердам"},
        {"29 Июня", "20:45", "Бруссель"},
    }},
    {{{"2 Июля", "22:00", "Роттердам"}}},
}};

void expectStage(StageId stage, const char* windowName, const char* caption, const char* title,
                 const char* tab, const char* file, int lines) {
    const StageFacts& facts = euro2000().stage(stage);
    EXPECT_EQ(facts.windowName, windowName);
    EXPECT_EQ(facts.caption, caption);
    EXPECT_EQ(facts.title, title);
    EXPECT_EQ(facts.tabText, tab);
    EXPECT_EQ(facts.fileName, file);
    EXPECT_EQ(facts.lineCount, lines);
    EXPECT_EQ(facts.tabName, "Image" + std::to_string(indexOf(stage) + 1));
}

TEST(Euro2000Tournament, ShowsTheStagesAsBefore) {
    const Tournament& t = euro2000();
    EXPECT_EQ(t.id(), "euro2000");
    EXPECT_EQ(t.mainCaption(), "VEXO 2000");
    EXPECT_EQ(t.hosts(), (std::vector<std::string>{"Нидерланды", "Бельгия"}));
    EXPECT_EQ(t.championTitle(), "ЧЕМПИОН ЕВРОПЫ");
    EXPECT_EQ(t.emblem(), "euro2000");
    ASSERT_EQ(t.stageCount(), 7);
    expectStage(e2000::GroupA, "frmG_A", "Группа A", "Группа A", "ГРУППА A", "VexoRezA.txt", 12);
    expectStage(e2000::GroupB, "frmG_B", "Групп B", "Группа B", "ГРУППА B", "VexoRezB.txt", 12);
    expectStage(e2000::GroupC, "frmG_C", "Групп C", "Группа C", "ГРУППА C", "VexoRezC.txt", 12);
    expectStage(e2000::GroupD, "frmG_D", "Групп D", "Группа D", "ГРУППА D", "VexoRezD.txt", 12);
    expectStage(e2000::Quarter, "frmG_14", "1/4 Финала", "1/4 Финала", "1/4", "VexoRe14.txt", 16);
    expectStage(e2000::Semi, "frmG_12", "1/2 Финала", "1/2 Финала", "1/2", "VexoRe12.txt", 8);
    expectStage(e2000::Final, "frmG_1", "Финал", "Финал", "ФИНАЛ", "VexoRe1.txt", 4);
    EXPECT_EQ(t.tieBreak(), (std::vector<Criterion>{Criterion::Points, Criterion::GoalDifference,
                                                    Criterion::Goals, Criterion::Slot}));
}

TEST(Euro2000Tournament, ShowsTheGroupsAsBefore) {
    for (int g = 0; g < euro2000().groupCount(); ++g) {
        SCOPED_TRACE(g);
        const GroupTable& table =
            euro2000().group(euro2000().stageIds()[static_cast<std::size_t>(g)]);
        const GroupShown& shown = kGroups[static_cast<std::size_t>(g)];
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(table.teams[s].name, shown.teams[s].first);
            EXPECT_EQ(table.teams[s].flag, shown.teams[s].second);
        }
        for (std::size_t r = 0; r < 6; ++r) {
            const Fixture& f = table.fixtures[r];
            const FixtureShown& e = shown.fixtures[r];
            EXPECT_EQ(f.first, e.first);
            EXPECT_EQ(f.second, e.second);
            EXPECT_EQ(f.caption, e.caption);
            EXPECT_EQ(f.date, e.date);
            EXPECT_EQ(f.time, e.time);
            EXPECT_EQ(f.city, e.city);
        }
    }
}

TEST(Euro2000Tournament, ShowsTheBracketAsBefore) {
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const KnockoutTable& table = euro2000().round(euro2000().roundStage(static_cast<int>(r)));
        ASSERT_EQ(table.matches.size(), kKnockouts[r].size());
        for (std::size_t m = 0; m < table.matches.size(); ++m) {
            EXPECT_EQ(table.matches[m].date, kKnockouts[r][m].date);
            EXPECT_EQ(table.matches[m].time, kKnockouts[r][m].time);
            EXPECT_EQ(table.matches[m].city, kKnockouts[r][m].city);
        }
    }
    const auto labels = [](StageId stage) {
        std::vector<std::string> out;
        for (int k = 0; k < 2 * euro2000().round(stage).matchCount; ++k)
            out.push_back(euro2000().seedLabel(stage, k));
        return out;
    };
    EXPECT_EQ(labels(e2000::Quarter),
              (std::vector<std::string>{"B2", "A1", "B1", "A2", "C2", "D1", "C1", "D2"}));
    EXPECT_EQ(labels(e2000::Semi), (std::vector<std::string>{"II", "III", "I", "IV"}));
    EXPECT_EQ(labels(e2000::Final), (std::vector<std::string>{"A", "B"}));
}

// The Euro 2000 description with its first occurrence of `from` after `anchor` replaced.
std::string changed(const std::string& from, const std::string& to,
                    const std::string& anchor = "") {
    std::string text = euro2000Text();
    const std::size_t start = anchor.empty() ? 0 : text.find(anchor);
    const std::size_t at = text.find(from, start);
    EXPECT_NE(start, std::string::npos);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

struct BadCase {
    const char* name;
    std::string text;
    std::string line;
};

void expectRefused(const std::vector<BadCase>& cases) {
    for (const BadCase& c : cases) {
        const auto parsed = parseDescription(c.text, "f.json", isShippedFlag);
        const auto* error = std::get_if<DescriptionError>(&parsed);
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->line, c.line) << c.name;
    }
}

TEST(BadDescription, IsRefusedWithOneLine) {
    const std::vector<BadCase> cases = {
        {"empty", "", "f.json:1:1: unexpected end of file"},
        {"cut short", "{\n  \"id\": ", "f.json:2:9: unexpected end of file"},
        {"binary", "{\"id\"\xff\xfe", "f.json:1:6: missing colon after the key"},
        {"text after a NUL", std::string("{}\n \x00{", 6), "f.json:2:2: a NUL byte"},
        {"huge", std::string(kMaxDescriptionBytes + 1, ' '), "f.json: larger than 4 MiB"},
        {"deep", std::string(33, '[') + std::string(33, ']'),
         "f.json: nested deeper than 32 levels"},
        {"deep as allowed", std::string(32, '[') + std::string(32, ']'),
         "f.json: must be an object"},
        {"not an object", "[]", "f.json: must be an object"},
        {"missing field", changed("\"banner_title\": \"VEXO 2000\",", ""),
         "f.json: \"banner_title\" is missing"},
        {"id that names a folder", changed("\"euro2000\"", "\"../euro\""),
         "f.json: id: must be at most 32 small Latin letters, digits and _, not starting with a "
         "digit"},
        {"id starting with a digit", changed("\"euro2000\"", "\"2000\""),
         "f.json: id: must be at most 32 small Latin letters, digits and _, not starting with a "
         "digit"},
        {"no such flag", changed("\"flag\": \"de\"", "\"flag\": \"zz\""),
         "f.json: teams[0].flag: no flag \"zz\""},
        {"criteria that can leave a tie", changed("\"slot\"", "\"wins\""),
         "f.json: tie_break: must end with \"slot\" or \"fixed_order\""},
        {"re-applied without head-to-head",
         changed("\"goals\",", "\"goals\", \"reapply_head_to_head\","),
         "f.json: tie_break[3]: must follow a head-to-head criterion"},
        {"fixed order short", changed("\"slot\"", "\"fixed_order\"], \"fixed_order\": [\"Чехия\""),
         "f.json: fixed_order: must list every team"},
        {"wrong type", changed("\"place\": 2", "\"place\": \"2\""),
         "f.json: rounds[0].matches[0].slots[0].place: must be a whole number from 1 to 4"},
        {"no such match", changed("\"winner\": \"QF3\"", "\"winner\": \"QF9\""),
         "f.json: rounds[1].matches[0].slots[1].winner: no match \"QF9\" in an earlier round"},
        {"match of the same round", changed("\"winner\": \"QF3\"", "\"winner\": \"SF2\""),
         "f.json: rounds[1].matches[0].slots[1].winner: no match \"SF2\" in an earlier round"},
        {"no such group", changed("\"group\": \"C\"", "\"group\": \"X\"", "\"QF3\""),
         "f.json: rounds[0].matches[2].slots[0].group: no group \"X\""},
        {"team moved to another group", changed("\"group\": \"A\"", "\"group\": \"B\""),
         "f.json: groups[0]: must have four teams"},
        {"fixture with a team of another group",
         changed("\"second\": \"Румыния\"", "\"second\": \"Турция\""),
         "f.json: groups[0].fixtures[0].second: \"Турция\" is not a team of group A"},
        {"pair met twice", changed("\"second\": \"Англия\"", "\"second\": \"Румыния\""),
         "f.json: groups[0].fixtures[2]: each pair of the group's teams meets once"},
        {"a fixture short",
         changed("{\n          \"first\": \"Германия\",\n          \"second\": \"Румыния\",\n"
                 "          \"date\": \"2000-06-12\",\n          \"kickoff\": \"18:00+02:00\",\n"
                 "          \"city\": \"Льеж\"\n        },",
                 ""),
         "f.json: groups[0].fixtures: must have six matches"},
        {"duplicate match id", changed("\"id\": \"QF2\"", "\"id\": \"QF1\""),
         "f.json: rounds[0].matches[1].id: match \"QF1\" is listed twice"},
        {"duplicate team", changed("\"name\": \"Румыния\"", "\"name\": \"Германия\""),
         "f.json: teams[1].name: \"Германия\" is listed twice"},
        {"unknown criterion", changed("\"slot\"", "\"lots\""),
         "f.json: tie_break[3]: unknown criterion \"lots\""},
        {"line break in a name", changed("\"slot\"", "\"sl\\not\""),
         "f.json: tie_break[3]: unknown criterion \"sl?ot\""},
        {"fixed order not given", changed("\"slot\"", "\"fixed_order\""),
         "f.json: \"fixed_order\" is missing"},
        {"flag up a folder", changed("\"flag\": \"de\"", "\"flag\": \"..\""),
         "f.json: teams[0].flag: must be a picture name without a folder or a dot"},
        {"flag in a folder", changed("\"flag\": \"de\"", "\"flag\": \"a/de\""),
         "f.json: teams[0].flag: must be a picture name without a folder or a dot"},
        {"results file in a folder",
         changed("\"letter\": \"A\",",
                 "\"letter\": \"A\", \"results_file\": \"..\\\\VexoRezA.txt\","),
         "f.json: groups[0].results_file: must be a file name without a folder"},
        {"results file named twice",
         changed("\"letter\": \"B\",", "\"letter\": \"B\", \"results_file\": \"VexoRezA.txt\","),
         "f.json: groups[1].results_file: \"VexoRezA.txt\" is named twice"},
        {"kick-off without its offset", changed("\"18:00+02:00\"", "\"20:00\""),
         "f.json: groups[0].fixtures[0].kickoff: must be a local time with its UTC offset, as "
         "18:00+02:00"},
        {"no such day", changed("\"2000-06-12\"", "\"2000-06-31\""),
         "f.json: groups[0].fixtures[0].date: must be a date as 2000-06-12"},
        {"champion's title missing", changed("\"champion_title\": \"ЧЕМПИОН ЕВРОПЫ\",", ""),
         "f.json: \"champion_title\" is missing"},
        {"champion's title empty", changed("\"ЧЕМПИОН ЕВРОПЫ\"", "\"\""),
         "f.json: champion_title: must not be empty"},
        {"hosts not a list",
         changed("\"hosts\": [\n    \"Нидерланды\",\n    \"Бельгия\"\n  ]", "\"hosts\": 2"),
         "f.json: hosts: must be a list"},
        {"no such emblem", changed("\"emblem\": \"euro2000\"", "\"emblem\": \"euro1900\""),
         "f.json: emblem: no emblem \"euro1900\""},
        {"emblem up a folder", changed("\"emblem\": \"euro2000\"", "\"emblem\": \"../icon\""),
         "f.json: emblem: must be a picture name without a folder or a dot"},
        {"emblem a flag", changed("\"emblem\": \"euro2000\"", "\"emblem\": \"de\""),
         "f.json: emblem: no emblem \"de\""},
        {"slot from nowhere", changed("\"winner\": \"QF3\",", ""),
         "f.json: rounds[1].matches[0].slots[1]: must say where its team comes from: group, "
         "third, winner or loser"},
        {"slot with two sources",
         changed("\"label\": \"III\"", "\"label\": \"III\", \"loser\": \"QF1\""),
         "f.json: rounds[1].matches[0].slots[1]: has a key too many"},
        {"mistyped key at the top", changed("\"emblem\"", "\"emblm\""),
         "f.json: emblm: unknown key"},
        {"mistyped key in a group", changed("\"fixtures\"", "\"fixturs\"", "\"letter\": \"C\""),
         "f.json: groups[2].fixturs: unknown key"},
        {"mistyped key in a team",
         changed("\"flag\": \"ro\"", "\"flag\": \"ro\", \"gruop\": \"A\""),
         "f.json: teams[1].gruop: unknown key"},
        {"mistyped key in a fixture",
         changed("\"date\": \"2000-06-20\"", "\"data\": \"2000-06-20\""),
         "f.json: groups[0].fixtures[4].data: unknown key"},
        {"mistyped key in a round",
         changed("\"id\": \"semi\",", "\"id\": \"semi\", \"tabs\": \"1/2\","),
         "f.json: rounds[1].tabs: unknown key"},
        {"mistyped key in a match",
         changed("\"city\": \"Роттердам\"", "\"cty\": \"Роттердам\"", "\"QF3\""),
         "f.json: rounds[0].matches[2].cty: unknown key"},
        {"mistyped source of a slot", changed("\"winner\": \"QF3\"", "\"from\": \"QF3\""),
         "f.json: rounds[1].matches[0].slots[1].from: unknown key"},
        {"mistyped key in the thirds",
         changed("\"slot\"\n  ]", "\"slot\"\n  ], \"thirds\": {\"tie_brake\": []}"),
         "f.json: thirds.tie_brake: unknown key"},
        {"a key given twice at the top",
         changed("\"emblem\": \"euro2000\",", "\"emblem\": \"euro2000\", \"teams\": [],"),
         "f.json:13:3: teams: key given twice"},
        {"a key given twice in a fixture",
         changed("\"city\": \"Льеж\"", "\"city\": \"Льеж\", \"city\": \"Liège\""),
         "f.json:104:31: groups[0].fixtures[0].city: key given twice"},
        {"a number too large", changed("\"place\": 2", "\"place\": 1e400"),
         "f.json:300:24: number too large"},
        {"a control character of the second kind in a name", changed("\"slot\"", "\"sl\\u009bot\""),
         "f.json: tie_break[3]: unknown criterion \"sl?ot\""},
    };
    expectRefused(cases);
}

// A mistake in the JSON text is told where it is, in plain words.
TEST(BadDescriptionText, IsToldWhereTheMistakeIs) {
    const std::vector<BadCase> cases = {
        {"comma missing at the end of a line in an object",
         changed("\"flag\": \"de\",", "\"flag\": \"de\""),
         "f.json:17:7: missing comma or closing brace after line 16"},
        {"comma missing at the end of a line in a list",
         changed("\"Нидерланды\",", "\"Нидерланды\""),
         "f.json:9:5: missing comma or closing bracket after line 8"},
        {"comma missing after a number",
         changed("\"place\": 2", "\"place\": 2\n              \"label\": \"B2\""),
         "f.json:301:15: missing comma or closing brace after line 300"},
        {"comma missing within a line", "{\"id\": \"a\" \"name\": 1}",
         "f.json:1:12: missing comma or closing brace"},
        {"a bracket closing an object", "{\"id\": 1]}",
         "f.json:1:9: missing comma or closing brace"},
        {"a comma before a closing brace", "{\"id\": \"a\",\n}",
         "f.json:2:1: extra comma before the closing brace"},
        {"a comma before a closing bracket", "{\"hosts\": [\"a\",]}",
         "f.json:1:16: extra comma before the closing bracket"},
        {"colon missing", "{\"id\" \"a\"}", "f.json:1:7: missing colon after the key"},
        {"key without quotes", "{id: 1}", "f.json:1:2: expected a key in double quotes"},
        {"value missing", "{\"id\": , \"name\": 1}", "f.json:1:8: missing value"},
        {"text without quotes", "{\"id\": euro}",
         "f.json:1:8: expected a value; texts go in double quotes"},
        {"a string left open at the end of its line", "{\"id\": \"euro\n\"}",
         "f.json:1:8: string not closed on its line"},
        {"a string left open at the end of the file", "{\"id\": \"euro",
         "f.json:1:8: string not closed before the end of the file"},
        {"a bad escape", "{\"id\":\n \"eu\\qro\"}", "f.json:2:5: bad escape \\q in a string"},
        {"a bad escape in a string of the parser's words", "{\"id\": \"missing closing quote\\q\"}",
         "f.json:1:30: bad escape \\q in a string"},
        {"a tab in a string", "{\"id\": \"eu\tro\"}",
         "f.json:1:11: tab in a string; write it as \\t"},
        {"a byte that is not UTF-8 in a string", "{\"id\": \"eu\xffro\"}",
         "f.json:1:11: invalid UTF-8 in a string"},
        {"a malformed number", "{\"id\": -x}", "f.json:1:8: malformed number"},
        {"a number too large in a list", "[1, 2e999]", "f.json:1:5: number too large"},
        {"text after the end", "{}\n}", "f.json:2:1: text after the end of the document"},
        {"braces left open", "{\"id\": {\"a\": 1", "f.json:1:15: unexpected end of file"},
    };
    expectRefused(cases);
}

// Whatever the file holds, its line is one line of at most 300 bytes after the file's name: the
// file's texts are quoted in printable pieces of at most 80 bytes, cut between two letters.
TEST(BadDescription, IsToldInOneShortLineWhateverItHolds) {
    const std::string open = "{\"id\": \"a'; expected ";
    const std::string fill(kMaxDescriptionBytes - 64, 'a');
    std::string letters;
    for (int i = 0; i < 2000; ++i) letters += "б";
    const std::string longKey(1024 * 1024, 'k');
    const std::string cutKey = std::string(77, 'k') + "…";
    std::string deepKeys = "{", deepPath;
    for (int i = 0; i < 20; ++i) {
        deepKeys += "\"" + std::string(80, 'd') + "\": {";
        deepPath += std::string(80, 'd') + ".";
    }
    deepKeys += "\"x\": 1, \"x\": 2" + std::string(21, '}');
    const std::string deepLine = ":1:" + std::to_string(deepKeys.find("\"x\": 2") + 1) + ": " +
                                 deepPath + "x: key given twice";
    const std::vector<BadCase> cases = {
        {"a bad escape after 4 MiB of a string", open + fill + "\\q\"}",
         "f.json:1:" + std::to_string(open.size() + fill.size() + 1) +
             ": bad escape \\q in a string"},
        {"a long unknown criterion", changed("\"slot\"", "\"" + letters + "\""),
         "f.json: tie_break[3]: unknown criterion \"" + letters.substr(0, 76) + "…\""},
        {"a long unknown key", "{\"" + longKey + "\": 1}", "f.json: " + cutKey + ": unknown key"},
        {"a long key given twice", "{\"" + longKey + "\": 1, \"" + longKey + "\": 2}",
         "f.json:1:" + std::to_string(longKey.size() + 9) + ": " + cutKey + ": key given twice"},
        {"a key given twice deep in long keys", deepKeys, "f.json" + deepLine.substr(0, 297) + "…"},
    };
    expectRefused(cases);
}

// Where a file leaves out a stage's texts, a round's window or a slot's label, the stage takes
// what every shipped championship says: from the group's letter, the round's size and what
// feeds it, the slot's source. A file's own text stays, as 2000's "Групп B".
TEST(DescriptionDefaults, FillWhatTheFileLeavesOut) {
    const Tournament worldCup = test::shippedTournament("wc2014");
    const auto expectFacts = [&](int index, const std::vector<std::string>& facts) {
        const StageFacts& f = worldCup.stages().at(static_cast<std::size_t>(index));
        EXPECT_EQ((std::vector{f.windowName, f.caption, f.title, f.tabText, f.fileName}), facts);
    };
    expectFacts(4, {"frmG_E", "Группа E", "Группа E", "ГРУППА E", "VexoRezE.txt"});
    expectFacts(8, {"frmG_18", "1/8 Финала", "1/8 Финала", "1/8", "VexoRe18.txt"});
    expectFacts(11, {"frmG_3", "Матч за 3-е место", "Матч за 3-е место", "3 МЕСТО", "VexoRe3.txt"});
    expectFacts(12, {"frmG_1", "Финал", "Финал", "ФИНАЛ", "VexoRe1.txt"});
    const auto label = [](const Tournament& t, int stage, int slot) {
        return t.seedLabel(t.stageAt(stage), slot);
    };
    EXPECT_EQ(label(worldCup, 8, 3), "D2");
    EXPECT_EQ(label(worldCup, 9, 2), "53") << "the winner of the 53rd match";
    EXPECT_EQ(label(worldCup, 11, 1), "Пр. 62");
    EXPECT_EQ(label(test::shippedTournament("euro2016"), 6, 3), "3A/C/D")
        << "the groups whose third may take the slot, by the combination table";

    EXPECT_EQ(euro2000().stage(e2000::GroupB).caption, "Групп B");
    EXPECT_EQ(euro2000().stage(e2000::GroupB).title, "Группа B");
    EXPECT_EQ(euro2000().seedLabel(e2000::Semi, 0), "II");
}

// A round of several matches between losers has no name of its own, and a default that makes no
// file name is refused.
TEST(DescriptionDefaults, AreRefusedWhereTheyCannotBeMade) {
    std::string losers = changed("\"winner\": \"QF2\"", "\"loser\": \"QF2\"");
    for (const char* match : {"QF3", "QF1", "QF4"}) {
        const std::string winner = std::string("\"winner\": \"") + match + "\"";
        losers.replace(losers.find(winner), winner.size(),
                       std::string("\"loser\": \"") + match + "\"");
    }
    std::string folder = euro2000Text();
    for (const std::string from : {"\"group\": \"A\"", "\"letter\": \"A\""}) {
        const std::string to = from.substr(0, from.size() - 1) + "/\"";
        for (std::size_t at = folder.find(from); at != std::string::npos;
             at = folder.find(from, at + to.size())) {
            folder.replace(at, from.size(), to);
        }
    }
    expectRefused({
        {"a round of losers", losers, "f.json: rounds[1]: \"caption\" is missing"},
        {"a letter that names a folder", folder,
         "f.json: groups[0]: \"results_file\" is missing, and \"VexoRezA/.txt\" is no file name"},
    });
}

// The emblem may be left out; the names of emblems are the program's, or those a caller knows.
TEST(Description, ReadsTheChampionsTitleAndTheEmblemIfAny) {
    const std::string worldCup = changed("\"ЧЕМПИОН ЕВРОПЫ\"", "\"ЧЕМПИОН МИРА\"");
    const auto parsed = parseDescription(worldCup, "f.json", isShippedFlag);
    ASSERT_TRUE(std::holds_alternative<Description>(parsed))
        << std::get<DescriptionError>(parsed).line;
    const auto built = Tournament::build(std::get<Description>(parsed), "f.json");
    ASSERT_TRUE(std::holds_alternative<Tournament>(built));
    EXPECT_EQ(std::get<Tournament>(built).championTitle(), "ЧЕМПИОН МИРА");
    EXPECT_EQ(std::get<Tournament>(built).emblem(), "euro2000");

    const auto without =
        parseDescription(changed("\"emblem\": \"euro2000\",", ""), "f.json", isShippedFlag);
    ASSERT_TRUE(std::holds_alternative<Description>(without))
        << std::get<DescriptionError>(without).line;
    const auto builtWithout = Tournament::build(std::get<Description>(without), "f.json");
    ASSERT_TRUE(std::holds_alternative<Tournament>(builtWithout));
    EXPECT_EQ(std::get<Tournament>(builtWithout).emblem(), "");

    const auto onlyWorldCups = [](std::string_view emblem) { return emblem == "wc2014"; };
    const auto other =
        parseDescription(changed("\"euro2000\",\n  \"teams\"", "\"wc2014\",\n  \"teams\""),
                         "f.json", isShippedFlag, onlyWorldCups);
    ASSERT_TRUE(std::holds_alternative<Description>(other))
        << std::get<DescriptionError>(other).line;
    EXPECT_EQ(std::get<Description>(other).emblem, "wc2014");
    const auto refused = parseDescription(euro2000Text(), "f.json", isShippedFlag, onlyWorldCups);
    ASSERT_TRUE(std::holds_alternative<DescriptionError>(refused));
    EXPECT_EQ(std::get<DescriptionError>(refused).line, "f.json: emblem: no emblem \"euro2000\"");
}

TEST(Description, ReadsLosersAndAFixedOrder) {
    std::string text = changed("\"winner\": \"SF1\"", "\"loser\": \"SF1\"");
    text.replace(text.find("\"slot\""), 6,
                 "\"fixed_order\"], \"fixed_order\": [\"Чехия\", \"Дания\", \"Германия\", "
                 "\"Румыния\", \"Португалия\", \"Англия\", \"Бельгия\", \"Швеция\", \"Турция\", "
                 "\"Италия\", \"Испания\", \"Норвегия\", \"Югославия\", \"Словения\", "
                 "\"Франция\", \"Голландия\"");
    const auto parsed = parseDescription(text, "f.json", isShippedFlag);
    ASSERT_TRUE(std::holds_alternative<Description>(parsed))
        << std::get<DescriptionError>(parsed).line;
    const Description& d = std::get<Description>(parsed);
    const MatchEntry& final = d.rounds.back().matches.front();
    const auto* loser = std::get_if<MatchLoser>(&final.first.source);
    ASSERT_TRUE(loser);
    EXPECT_EQ(loser->round, 1);
    EXPECT_EQ(loser->match, 0);
    EXPECT_EQ(d.tieBreak.back(), Criterion::FixedOrder);
    ASSERT_EQ(d.fixedOrder.size(), 16U);
    EXPECT_EQ(d.teams[static_cast<std::size_t>(d.fixedOrder[0])].name, "Чехия");
}

}  // namespace
}  // namespace vexo
