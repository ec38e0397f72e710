// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/championship.h"
#include "tests/support/expect_published_table.h"
#include "tests/support/played_euro1996.h"
#include "tests/support/played_euro2004.h"
#include "tests/support/played_euro2008.h"
#include "tests/support/played_euro2012.h"
#include "tests/support/recording_ui.h"
#include "tests/support/shipped_tournament.h"

namespace vexo {
namespace {

// Every description the program ships reads and builds: on Windows too, where this also runs.
TEST(ShippedDescriptions, EveryOneReadsAndBuilds) {
    ASSERT_FALSE(shippedDescriptions().empty());
    for (const ShippedDescription& shipped : shippedDescriptions()) {
        SCOPED_TRACE(std::string(shipped.fileName));
        const std::string id(shipped.fileName.substr(0, shipped.fileName.size() - 5));
        EXPECT_EQ(test::shippedTournament(id).id(), id);
    }
}

// The real results of a championship, loaded from its example files, give its published tables
// and bracket.
class RealChampionship : public ::testing::TestWithParam<const test::ChampionshipPlayed*> {};

TEST_P(RealChampionship, ResultsGiveTheRealTablesAndBracket) {
    const test::ChampionshipPlayed& played = *GetParam();
    const Tournament tournament = test::shippedTournament(played.id);
    test::RecordingUi ui;
    Championship app{ui,
                     std::string(VEXO_EXAMPLES_ROOT) + played.id + "/",
                     systemRegistry(),
                     systemStarter(),
                     systemFileSystem(),
                     tournament};
    app.clickLoadAll();
    app.seedThrough(tournament.finalStage());
    EXPECT_TRUE(ui.messages().empty());

    for (int g = 0; g < tournament.groupCount(); ++g) {
        test::expectPublishedTable(app.group(tournament.groupStage(g)),
                                   played.groups[static_cast<std::size_t>(g)]);
    }
    const auto names = [&](StageId stage) {
        std::vector<std::string> out;
        const KnockoutStage& k = app.knockout(stage);
        for (int slot = 0; slot < k.slotCount(); ++slot) out.push_back(k.slot(slot).name);
        return out;
    };
    EXPECT_EQ(
        names(tournament.roundStage(0)),
        std::vector<std::string>(played.quarterFinalists.begin(), played.quarterFinalists.end()));
    EXPECT_EQ(names(tournament.roundStage(1)),
              std::vector<std::string>(played.semiFinalists.begin(), played.semiFinalists.end()));
    EXPECT_EQ(names(tournament.finalStage()),
              std::vector<std::string>(played.finalists.begin(), played.finalists.end()));
    const KnockoutStage& final = app.knockout(tournament.finalStage());
    ASSERT_GE(final.winnerSlot(0), 0);
    EXPECT_EQ(final.slot(final.winnerSlot(0)).name, played.champion);
}

INSTANTIATE_TEST_SUITE_P(Euro, RealChampionship,
                         ::testing::Values(&test::kEuro1996, &test::kEuro2004, &test::kEuro2008,
                                           &test::kEuro2012),
                         [](const auto& info) { return std::string(info.param->id); });

}  // namespace
}  // namespace vexo
