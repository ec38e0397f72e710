// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/info/help_text.h"

#include <gtest/gtest.h>

#include "core/app/stage_keys.h"
#include "tests/support/shipped_tournament.h"

namespace vexo {
namespace {

// Its nine lines, then the three on the signs beside the places.
TEST(HelpForChampionshipTest, The2000HelpIsItsNineLinesAndTheSigns) {
    EXPECT_EQ(helpText(euro2000()),
              "   Для сохранения текущих (видимых) введенных \r\n"
              "результатов игр нужно использовать кнопку \"Save\", а \r\n"
              "для сохранения всех введеных результатов кнопку \r\n"
              "\"Save All\" с первой страницы.\r\n"
              "   Для загрузки сохраненых результатов только на \r\n"
              "текущей страницы использовать кнопку \"Load\", а для \r\n"
              "загрузки всех результатов кнопку \"Load All\" с первой\r\n"
              "страницы.\r\n"
              "   Время начала матчей Московское.\r\n"
              "   Знак √ рядом с местом: команда уже вышла в \r\n"
              "плей-офф, какими бы ни были оставшиеся матчи; \r\n"
              "знак × - уже выбыла.\r\n");
}

TEST(HelpForChampionshipTest, StageKeysRunCtrlThenAltThroughTheTopRow) {
    const std::pair<int, const char*> cases[] = {
        {0, "Ctrl+1"}, {8, "Ctrl+9"}, {9, "Ctrl+0"}, {10, "Alt+1"}, {17, "Alt+8"}, {19, "Alt+0"},
    };
    for (const auto& [index, name] : cases) {
        ASSERT_TRUE(stageKey(index)) << index;
        EXPECT_EQ(keyName(*stageKey(index)), name);
    }
    EXPECT_FALSE(stageKey(20));
    EXPECT_FALSE(stageKey(-1));
}

// Each paragraph is one line that begins with three blanks, as 2000's paragraphs do.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        result.push_back(text.substr(from, end - from));
    EXPECT_EQ(from, text.size()) << "the last line ends with CR LF";
    return result;
}

TEST(HelpForChampionshipTest, AnotherChampionshipsHelpIsWrittenFromItsDescription) {
    const Tournament wc2014 = test::shippedTournament("wc2014");
    const std::string text = helpText(wc2014);
    const std::vector<std::string> paragraphs = helpParagraphs(wc2014);
    const std::vector<std::string> shown = lines(text);
    ASSERT_EQ(shown.size(), paragraphs.size());
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], "   " + paragraphs[i]);

    for (const char* part : {
             "Чемпионат мира по футболу 2014: 8 групп и 5 раундов плей-офф.",
             "Группа A (Ctrl+1), Группа B (Ctrl+2)",
             "1/8 Финала (Ctrl+9), 1/4 Финала (Ctrl+0), 1/2 Финала (Alt+1), Матч за 3-е место "
             "(Alt+2), Финал (Alt+3).",
             "метка «49» у команды следующего раунда значит победителя матча 49, «Пр. 61» — "
             "проигравшего в матче 61.",
             "Ctrl+O",
             "\"Championships\"",
             "пенальти",
             "Ctrl+P",
             "Ctrl+E",
             "красным",
             "синим",
             "\"Save All\"",
             "\"Load\"",
             "Время начала матчей Московское.",
         }) {
        EXPECT_NE(text.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(text.find("Зелёным"), std::string::npos) << "no best thirds go on in 2014";
}

TEST(HelpForChampionshipTest, TheColoursNameTheBestThirdsWhereTheyGoOn) {
    const std::string euro2016 = helpText(test::shippedTournament("euro2016"));
    EXPECT_NE(euro2016.find("Зелёным отмечена третья команда группы, которая проходит дальше как "
                            "одна из 4 лучших третьих команд."),
              std::string::npos);
    EXPECT_NE(euro2016.find("6 групп и 4 раунда"), std::string::npos);
    // No match for third place: no loser is named by number.
    EXPECT_EQ(euro2016.find("Пр."), std::string::npos);
    // 2004's bracket names its slots "I" to "IV": no match numbers to explain.
    const std::string euro2004 = helpText(test::shippedTournament("euro2004"));
    EXPECT_EQ(euro2004.find("Матч "), std::string::npos);
    EXPECT_NE(euro2004.find("4 группы и 3 раунда"), std::string::npos);
}

}  // namespace
}  // namespace vexo
