// SPDX-License-Identifier: GPL-3.0-or-later
// The real results typed in the order they were played give the fates the newspapers printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/championship.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"

namespace vexo {
namespace {

constexpr const char* kMonths[] = {"Января", "Февраля", "Марта",    "Апреля",  "Мая",    "Июня",
                                   "Июля",   "Августа", "Сентября", "Октября", "Ноября", "Декабря"};

// "12 Июня" as 612, so that days sort as they come.
int dayOf(const std::string& date) {
    const std::size_t blank = date.find(' ');
    const std::string month = date.substr(blank + 1);
    for (int m = 0; m < 12; ++m) {
        if (month == kMonths[m]) return 100 * (m + 1) + std::stoi(date.substr(0, blank));
    }
    throw std::runtime_error("no month in " + date);
}

struct Mark {
    int day;  // the fate holds once every match of this day (in Moscow) is in
    const char* team;
    Fate fate;
};

struct RealCase {
    const char* id;
    std::vector<Mark> marks;
};

class FateMatchdays : public ::testing::TestWithParam<RealCase> {};

TEST_P(FateMatchdays, TheRealResultsDayByDayGiveThePrintedMarks) {
    const RealCase& real = GetParam();
    const Tournament tournament = test::shippedTournament(real.id);
    test::RecordingUi ui;
    Championship app(ui, "/nowhere/", systemRegistry(), systemStarter(), systemFileSystem(),
                     tournament);
    struct Match {
        int day;
        std::string time;
        StageId stage;
        int row;
        std::string first, second;
    };
    std::vector<Match> matches;
    for (int g = 0; g < tournament.groupCount(); ++g) {
        const StageId stage = tournament.groupStage(g);
        std::ifstream file(std::string(VEXO_EXAMPLES_ROOT) + real.id + "/" +
                           tournament.stage(stage).fileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        ASSERT_GE(lines.size(), static_cast<std::size_t>(2 * kGroupRows)) << real.id << " " << g;
        for (int row = 0; row < kGroupRows; ++row) {
            const Fixture& f = tournament.group(stage).fixtures[static_cast<std::size_t>(row)];
            matches.push_back({dayOf(f.date), f.time, stage, row,
                               lines[static_cast<std::size_t>(2 * row)],
                               lines[static_cast<std::size_t>(2 * row + 1)]});
        }
    }
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.day != b.day ? a.day < b.day : a.time < b.time;
    });
    const auto fateOf = [&](const std::string& team) {
        for (int g = 0; g < tournament.groupCount(); ++g) {
            const GroupStage& group = app.group(tournament.groupStage(g));
            for (int slot = 0; slot < kGroupTeams; ++slot) {
                if (group.nameA(slot) == team) return group.standing(slot).fate;
            }
        }
        throw std::runtime_error("no team " + team);
    };
    const auto name = [](Fate f) {
        return f == Fate::Through ? "through" : f == Fate::Out ? "out" : "open";
    };
    std::size_t next = 0;
    for (const Mark& mark : real.marks) {
        for (; next < matches.size() && matches[next].day <= mark.day; ++next) {
            app.setBox(matches[next].stage, 2 * matches[next].row, matches[next].first);
            app.setBox(matches[next].stage, 2 * matches[next].row + 1, matches[next].second);
        }
        EXPECT_STREQ(name(fateOf(mark.team)), name(mark.fate))
            << real.id << ", " << mark.team << " after day " << mark.day;
    }
    // Once every group match is in, every fate is what the place's colour says.
    for (; next < matches.size(); ++next) {
        app.setBox(matches[next].stage, 2 * matches[next].row, matches[next].first);
        app.setBox(matches[next].stage, 2 * matches[next].row + 1, matches[next].second);
    }
    for (int g = 0; g < tournament.groupCount(); ++g) {
        const GroupStage& group = app.group(tournament.groupStage(g));
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            const StandingRow& row = group.standing(slot);
            const bool on =
                row.placeColour == PlaceColour::Red || row.placeColour == PlaceColour::Third;
            EXPECT_STREQ(name(row.fate), name(on ? Fate::Through : Fate::Out))
                << real.id << ", " << group.nameA(slot);
        }
    }
    EXPECT_TRUE(ui.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Real, FateMatchdays,
    ::testing::Values(
        // 2000: Portugal, Italy, France and the Netherlands won their first two matches and were
        // through; the Czech Republic and Denmark lost both and were out.
        RealCase{"euro2000",
                 {{612, "Португалия", Fate::Open},
                  {615, "Италия", Fate::Through},
                  {616, "Франция", Fate::Through},
                  {616, "Голландия", Fate::Through},
                  {616, "Чехия", Fate::Out},
                  {616, "Дания", Fate::Out},
                  {617, "Португалия", Fate::Through},
                  {617, "Англия", Fate::Open},
                  {617, "Германия", Fate::Open},
                  {620, "Германия", Fate::Out},
                  {620, "Англия", Fate::Out}}},
        // 2016: France, then Italy and Spain through after two wins; on 21 June, with groups C
        // and D played, Slovakia, Hungary and Northern Ireland (on goal difference against the
        // thirds Turkey and Albania) were sure of a place among the best thirds, the Czech
        // Republic out, Turkey and Albania still waiting.
        RealCase{"euro2016",
                 {{615, "Франция", Fate::Through},
                  {617, "Италия", Fate::Through},
                  {617, "Испания", Fate::Through},
                  {619, "Румыния", Fate::Out},
                  {619, "Албания", Fate::Open},
                  {621, "Словакия", Fate::Through},
                  {621, "Венгрия", Fate::Through},
                  {621, "Северная Ирландия", Fate::Through},
                  {621, "Хорватия", Fate::Through},
                  {621, "Чехия", Fate::Out},
                  {621, "Турция", Fate::Open},
                  {621, "Албания", Fate::Open},
                  {621, "Португалия", Fate::Open}}},
        // 2022: France first through after two wins; Qatar, the hosts, and Canada out after two
        // defeats; Brazil and Portugal through on 28 November, when every other fate was open.
        RealCase{"wc2022",
                 {{1125, "Катар", Fate::Out},
                  {1126, "Франция", Fate::Through},
                  {1127, "Канада", Fate::Out},
                  {1128, "Бразилия", Fate::Through},
                  {1128, "Португалия", Fate::Through},
                  {1128, "Аргентина", Fate::Open},
                  {1128, "Германия", Fate::Open},
                  {1128, "Англия", Fate::Open}}}),
    [](const auto& info) { return std::string(info.param.id); });

}  // namespace
}  // namespace vexo
