// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/championship.h"
#include "core/app/euro2000_names.h"
#include "tests/support/recording_ui.h"

namespace vexo {
namespace {

// The results files of the real championship shipped in examples/euro2000/.
class SampleTournamentTest : public ::testing::Test {
protected:
    test::RecordingUi ui;
    Championship app{ui, VEXO_EXAMPLES_DIR, systemRegistry(), systemStarter(), systemFileSystem()};

    std::vector<std::string> names(StageId stage) {
        std::vector<std::string> out;
        KnockoutStage& k = app.knockout(stage);
        for (int s = 0; s < k.slotCount(); ++s) out.push_back(k.slot(s).name);
        return out;
    }
    std::vector<std::string> places(StageId group) {
        std::vector<std::string> out;
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            out.push_back(app.group(group).standing(slot).texts().place);
        }
        return out;
    }
};

TEST_F(SampleTournamentTest, LoadAllReplaysTheWholeChampionship) {
    app.clickLoadAll();
    e2000::Open1(app);
    EXPECT_TRUE(ui.messages().empty());

    // Group tables as they ended, in the order of the group's teams.
    EXPECT_EQ(places(e2000::GroupA), (std::vector<std::string>{"4", "2", "1", "3"}));
    EXPECT_EQ(places(e2000::GroupB), (std::vector<std::string>{"3", "4", "2", "1"}));
    EXPECT_EQ(places(e2000::GroupC), (std::vector<std::string>{"1", "3", "2", "4"}));
    EXPECT_EQ(places(e2000::GroupD), (std::vector<std::string>{"2", "4", "1", "3"}));

    EXPECT_EQ(names(e2000::Quarter),
              (std::vector<std::string>{"Турция", "Португалия", "Италия", "Румыния", "Югославия",
                                        "Голландия", "Испания", "Франция"}));
    EXPECT_EQ(names(e2000::Semi),
              (std::vector<std::string>{"Италия", "Голландия", "Португалия", "Франция"}));
    EXPECT_EQ(names(e2000::Final), (std::vector<std::string>{"Италия", "Франция"}));

    // Italy went through on penalties, 3:1 after 0:0; France won the final.
    KnockoutStage& semi = app.knockout(e2000::Semi);
    EXPECT_EQ(semi.box(KnockoutStage::penaltyBox(0, 0)).text, "3");
    EXPECT_EQ(semi.winnerSlot(0), 0);
    KnockoutStage& final = app.knockout(e2000::Final);
    ASSERT_EQ(final.winnerSlot(0), 1);
    EXPECT_EQ(final.slot(1).name, "Франция");
}

}  // namespace
}  // namespace vexo
