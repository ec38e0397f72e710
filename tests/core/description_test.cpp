// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/description.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/app/stage_table.h"
#include "core/data/tournament.h"
#include "core/knockout/bracket.h"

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

// The built-in tables show dates as "12 Июня" and times in Moscow time, UTC+4 in summer 2000.
std::string shownDate(const CalendarDate& d) {
    static const std::map<int, std::string> kMonths = {{6, "Июня"}, {7, "Июля"}};
    EXPECT_EQ(d.year, 2000);
    return std::to_string(d.day) + " " + kMonths.at(d.month);
}
std::string moscowTime(const Kickoff& k) {
    const int minutes =
        ((k.hour * 60 + k.minute - k.utcOffsetMinutes + 4 * 60) % 1440 + 1440) % 1440;
    const auto two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return two(minutes / 60) + ":" + two(minutes % 60);
}

void expectTexts(const StageTexts& texts, StageId stage) {
    const StageFacts& facts = stageFacts(stage);
    EXPECT_EQ(texts.caption, facts.caption);
    EXPECT_EQ(texts.title, facts.title);
    EXPECT_EQ(texts.tab, facts.tabText);
    EXPECT_EQ(texts.resultsFile, facts.fileName);
}

const Description& euro2000() {
    static const Description d = [] {
        auto parsed = parseDescription(euro2000Text(), "euro2000.json");
        if (auto* error = std::get_if<DescriptionError>(&parsed)) ADD_FAILURE() << error->line;
        return std::holds_alternative<Description>(parsed) ? std::get<Description>(parsed)
                                                           : Description{};
    }();
    return d;
}

TEST(Euro2000Description, AgreesWithTheBuiltInGroups) {
    const Description& d = euro2000();
    EXPECT_EQ(d.id, "euro2000");
    EXPECT_EQ(d.appTitle, kAppTitle);
    EXPECT_EQ(d.mainCaption, kMainCaption);
    EXPECT_EQ(d.hosts, (std::vector<std::string>{"Бельгия", "Голландия"}));
    EXPECT_EQ(d.teams.size(), 16U);
    ASSERT_EQ(d.groups.size(), static_cast<std::size_t>(kGroupCount));
    for (int g = 0; g < kGroupCount; ++g) {
        SCOPED_TRACE(g);
        const StageId stage = kAllStages[static_cast<std::size_t>(g)];
        const GroupTable& table = groupTable(stage);
        const GroupEntry& group = d.groups[static_cast<std::size_t>(g)];
        EXPECT_EQ(group.letter, std::string(1, char('A' + g)));
        expectTexts(group.texts, stage);
        ASSERT_EQ(group.teams.size(), static_cast<std::size_t>(kGroupTeams));
        for (int t = 0; t < kGroupTeams; ++t) {
            const TeamEntry& team = d.teams[static_cast<std::size_t>(group.teams[t])];
            EXPECT_EQ(team.name, table.teams[t].name);
            EXPECT_EQ(team.flag, table.teams[t].flag);
        }
        ASSERT_EQ(group.fixtures.size(), static_cast<std::size_t>(kGroupRows));
        for (int r = 0; r < kGroupRows; ++r) {
            const GroupFixture& fixture = group.fixtures[static_cast<std::size_t>(r)];
            const Fixture& expected = table.fixtures[r];
            EXPECT_EQ(fixture.first, expected.first);
            EXPECT_EQ(fixture.second, expected.second);
            EXPECT_EQ(std::string(table.teams[fixture.first].name) + "–" +
                          std::string(table.teams[fixture.second].name),
                      expected.caption);
            EXPECT_EQ(shownDate(fixture.date), expected.date);
            EXPECT_EQ(moscowTime(fixture.kickoff), expected.time);
            EXPECT_EQ(fixture.city, expected.city);
        }
    }
    EXPECT_EQ(d.tieBreak, (std::vector<Criterion>{Criterion::Points, Criterion::GoalDifference,
                                                  Criterion::Goals, Criterion::Slot}));
}

TEST(Euro2000Description, AgreesWithTheBuiltInBracket) {
    const Description& d = euro2000();
    ASSERT_EQ(d.rounds.size(), 3U);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const StageId stage = kAllStages[static_cast<std::size_t>(kGroupCount + r)];
        const RoundEntry& round = d.rounds[static_cast<std::size_t>(r)];
        expectTexts(round.texts, stage);
        const KnockoutTable& table = knockoutTable(stage);
        ASSERT_EQ(round.matches.size(), static_cast<std::size_t>(table.matchCount));
        for (int m = 0; m < table.matchCount; ++m) {
            const MatchEntry& match = round.matches[static_cast<std::size_t>(m)];
            const KnockoutMatchInfo& info = table.matches[static_cast<std::size_t>(m)];
            EXPECT_EQ(shownDate(match.date), info.date);
            EXPECT_EQ(moscowTime(match.kickoff), info.time);
            EXPECT_EQ(match.city, info.city);
            EXPECT_EQ(match.first.label, seedLabel(stage, 2 * m));
            EXPECT_EQ(match.second.label, seedLabel(stage, 2 * m + 1));
        }
    }
    const auto slotAt = [&](int round, int slot) -> const SlotSource& {
        const MatchEntry& m =
            d.rounds[static_cast<std::size_t>(round)].matches[static_cast<std::size_t>(slot / 2)];
        return (slot % 2 == 0 ? m.first : m.second).source;
    };
    for (const GroupSeed& seed : kQuarterSeeding) {
        const auto* winner = std::get_if<GroupPlace>(&slotAt(0, seed.winnerSlot));
        const auto* runnerUp = std::get_if<GroupPlace>(&slotAt(0, seed.runnerUpSlot));
        ASSERT_TRUE(winner && runnerUp);
        EXPECT_EQ(winner->group, indexOf(seed.group));
        EXPECT_EQ(winner->place, 1);
        EXPECT_EQ(runnerUp->group, indexOf(seed.group));
        EXPECT_EQ(runnerUp->place, 2);
    }
    const auto expectWinners = [&](int round, const auto& sourceMatch) {
        for (std::size_t k = 0; k < sourceMatch.size(); ++k) {
            const auto* winner = std::get_if<MatchWinner>(&slotAt(round, static_cast<int>(k)));
            ASSERT_TRUE(winner);
            EXPECT_EQ(winner->round, round - 1);
            EXPECT_EQ(winner->match, sourceMatch[k]);
        }
    };
    expectWinners(1, kSemiSourceMatch);
    expectWinners(2, kFinalSourceMatch);
}

TEST(Euro2000Description, IsTheFormatDocumentsExample) {
    const std::string doc = fileText(VEXO_FORMAT_DOC);
    const std::string open = "```json\n";
    const std::size_t start = doc.find(open);
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = doc.find("```", start + open.size());
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(doc.substr(start + open.size(), end - start - open.size()), euro2000Text());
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

TEST(BadDescription, IsRefusedWithOneLine) {
    const std::vector<BadCase> cases = {
        {"empty", "",
         "f.json:1:1: syntax error while parsing value - unexpected end of input; expected '[', "
         "'{', or a literal"},
        {"cut short", "{\n  \"id\": ",
         "f.json:2:9: syntax error while parsing value - unexpected end of input; expected '[', "
         "'{', or a literal"},
        {"binary", "{\"id\"\xff\xfe",
         "f.json:1:6: syntax error while parsing object separator - invalid literal; expected ':'"},
        {"text after a NUL", std::string("{}\n \x00{", 6), "f.json:2:2: a NUL byte"},
        {"huge", std::string(kMaxDescriptionBytes + 1, ' '), "f.json: larger than 4 MiB"},
        {"deep", std::string(33, '[') + std::string(33, ']'),
         "f.json: nested deeper than 32 levels"},
        {"deep as allowed", std::string(32, '[') + std::string(32, ']'),
         "f.json: must be an object"},
        {"not an object", "[]", "f.json: must be an object"},
        {"missing field", changed("\"app_title\": \"Vexo2000\",", ""),
         "f.json: \"app_title\" is missing"},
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
         changed("\"first\": \"Германия\"", "\"first\": \"Бельгия\""),
         "f.json: groups[0].fixtures[0].first: is not a team of this group"},
        {"pair met twice", changed("\"second\": \"Англия\"", "\"second\": \"Румыния\""),
         "f.json: groups[0].fixtures[2]: each pair of the group's teams meets once"},
        {"five fixtures short", changed("\"fixtures\": [", "\"fixtures\": [], \"x\": ["),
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
        {"results file in a folder", changed("\"VexoRezA.txt\"", "\"..\\\\VexoRezA.txt\""),
         "f.json: groups[0].results_file: must be a file name without a folder"},
        {"results file named twice", changed("\"VexoRezB.txt\"", "\"VexoRezA.txt\""),
         "f.json: groups[1].results_file: \"VexoRezA.txt\" is named twice"},
        {"kick-off without its offset", changed("\"18:00+02:00\"", "\"20:00\""),
         "f.json: groups[0].fixtures[0].kickoff: must be a local time with its UTC offset, as "
         "18:00+02:00"},
        {"no such day", changed("\"2000-06-12\"", "\"2000-06-31\""),
         "f.json: groups[0].fixtures[0].date: must be a date as 2000-06-12"},
        {"slot from nowhere", changed("\"winner\": \"QF3\"", "\"from\": \"QF3\""),
         "f.json: rounds[1].matches[0].slots[1]: must say where its team comes from: group, "
         "third, winner or loser"},
    };
    for (const BadCase& c : cases) {
        const auto parsed = parseDescription(c.text, "f.json");
        const auto* error = std::get_if<DescriptionError>(&parsed);
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->line, c.line) << c.name;
    }
}

TEST(Description, ReadsBestThirdsLosersAndAFixedOrder) {
    std::string text = changed("\"winner\": \"SF1\"", "\"loser\": \"SF1\"");
    text.replace(text.find("\"winner\": \"SF2\""), 15, "\"third\": 2");
    text.replace(text.find("\"slot\""), 6,
                 "\"fixed_order\"], \"fixed_order\": [\"Чехия\", \"Дания\"");
    const auto parsed = parseDescription(text, "f.json");
    ASSERT_TRUE(std::holds_alternative<Description>(parsed))
        << std::get<DescriptionError>(parsed).line;
    const Description& d = std::get<Description>(parsed);
    const MatchEntry& final = d.rounds.back().matches.front();
    const auto* loser = std::get_if<MatchLoser>(&final.first.source);
    ASSERT_TRUE(loser);
    EXPECT_EQ(loser->round, 1);
    EXPECT_EQ(loser->match, 0);
    const auto* third = std::get_if<BestThird>(&final.second.source);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->rank, 2);
    EXPECT_EQ(d.tieBreak.back(), Criterion::FixedOrder);
    ASSERT_EQ(d.fixedOrder.size(), 2U);
    EXPECT_EQ(d.teams[static_cast<std::size_t>(d.fixedOrder[0])].name, "Чехия");
}

}  // namespace
}  // namespace vexo
