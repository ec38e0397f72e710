// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/group/group_stage.h"
#include "tests/support/championship_played.h"

namespace vexo::test {

// A group window shows the table as published: each place's team and its figures.
inline void expectPublishedTable(const GroupStage& group, const GroupPlayedTable& table) {
    SCOPED_TRACE(table.letter);
    for (int place = 1; place <= kGroupTeams; ++place) {
        const TableRowPlayed& row = table.rows[static_cast<std::size_t>(place - 1)];
        int slot = 0;
        while (slot < kGroupTeams && group.standing(slot).place != place) ++slot;
        ASSERT_LT(slot, kGroupTeams) << "nobody placed " << place;
        const StandingTexts s = group.standing(slot).texts();
        EXPECT_EQ(group.nameA(slot), row.team) << "place " << place;
        EXPECT_EQ(s.wins, std::to_string(row.won)) << row.team;
        EXPECT_EQ(s.draws, std::to_string(row.drawn)) << row.team;
        EXPECT_EQ(s.losses, std::to_string(row.lost)) << row.team;
        EXPECT_EQ(s.goals, std::to_string(row.goalsFor) + " : " + std::to_string(row.goalsAgainst))
            << row.team;
        EXPECT_EQ(s.points, std::to_string(row.points)) << row.team;
    }
}

}  // namespace vexo::test
