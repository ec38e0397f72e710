// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/poster_facts.h"

#include <variant>

#include "core/data/score_text.h"

namespace vexo {

namespace {

bool hasPlayed(const GroupStage& stage, int slot) {
    for (int other = 0; other < kGroupTeams; ++other) {
        if (other != slot && !stage.cell(stage.cellOf(slot, other)).empty()) return true;
    }
    return false;
}

}  // namespace

PosterGroup posterGroup(const Championship& core, StageId group) {
    PosterGroup facts;
    const GroupStage* stage = core.findGroup(group);
    if (!stage) return facts;
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        const StandingRow& row = stage->standing(slot);
        PosterTeamLine& line = facts.teams[slot];
        line.played = hasPlayed(*stage, slot);
        if (line.played) line.figures = {row.lebV, row.lebN, row.lebP, row.lebG, row.lebO};
        line.place = row.LebM;
        line.placeColour = row.placeColour;
    }
    for (int index = 0; index < GroupStage::kBoxCount; ++index)
        facts.cells[index] = stage->cell(index);
    for (int row = 0; row < kGroupRows; ++row) {
        // A cell holds "g:h" once both scores of its match are valid, or nothing.
        const std::string& result = stage->lebA(row);
        if (!result.empty())
            facts.fixtureGoals[row] = {result.substr(0, 1), result.substr(result.size() - 1)};
    }
    return facts;
}

PosterMatch posterMatch(const Championship& core, StageId stage, int match) {
    PosterMatch facts;
    const KnockoutStage* knockout = core.findKnockout(stage);
    if (!knockout) return facts;
    for (int side = 0; side < 2; ++side) {
        facts.teams[side] = knockout->slot(2 * match + side);
        facts.scores[side] = knockout->box(KnockoutStage::scoreBox(match, side)).text;
    }
    if (isValidScore(facts.scores[0]) && facts.scores[0] == facts.scores[1]) {
        for (int side = 0; side < 2; ++side)
            facts.penalties[side] = knockout->box(KnockoutStage::penaltyBox(match, side)).text;
    }
    const int winner = knockout->winnerSlot(match);
    if (winner >= 0 && !facts.teams[0].name.empty() && !facts.teams[1].name.empty())
        facts.winnerSide = winner - 2 * match;
    return facts;
}

std::optional<KnockoutSlot> posterChampion(const Championship& core) {
    const PosterMatch final = posterMatch(core, core.tournament().finalStage(), 0);
    if (final.winnerSide < 0) return std::nullopt;
    return final.teams[final.winnerSide];
}

}  // namespace vexo
