// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/knockout/bracket.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/app/euro2000_names.h"

namespace vexo {
namespace {

// The labels beside the slots say where each team comes from; they follow from the seeding and
// advancement tables.
TEST(BracketTest, SeedLabelsTellWhereEachSlotComesFrom) {
    const struct {
        StageId stage;
        std::vector<std::string> labels;
    } cases[] = {
        {e2000::Quarter, {"B2", "A1", "B1", "A2", "C2", "D1", "C1", "D2"}},
        {e2000::Semi, {"II", "III", "I", "IV"}},
        {e2000::Final, {"A", "B"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> labels;
        for (std::size_t slot = 0; slot < c.labels.size(); ++slot)
            labels.push_back(euro2000().seedLabel(c.stage, static_cast<int>(slot)));
        EXPECT_EQ(labels, c.labels) << indexOf(c.stage);
    }
}

}  // namespace
}  // namespace vexo
