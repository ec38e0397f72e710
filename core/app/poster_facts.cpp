// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/poster_facts.h"

#include <optional>
#include <utility>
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
        StandingTexts texts = row.texts();
        if (line.played)
            line.figures = {texts.wins, texts.draws, texts.losses, texts.goals, texts.points};
        line.place = row.placeCell();
        line.placeColour = row.placeColour;
    }
    for (int index = 0; index < GroupStage::kBoxCount; ++index)
        facts.cells[index] = stage->cell(index);
    for (int row = 0; row < kGroupRows; ++row) {
        if (const std::optional<CellGoals>& goals = stage->cellGoals(2 * row))
            facts.fixtureGoals[row] = {std::to_string(goals->own), std::to_string(goals->against)};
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

bool posterHasUndecidedPlaces(const Championship& core) {
    const Tournament& t = core.tournament();
    for (int g = 0; g < t.groupCount(); ++g) {
        const GroupStage* stage = core.findGroup(t.groupStage(g));
        for (int slot = 0; stage && slot < kGroupTeams; ++slot)
            if (stage->standing(slot).undecided) return true;
    }
    return false;
}

std::optional<KnockoutSlot> posterChampion(const Championship& core) {
    const PosterMatch final = posterMatch(core, core.tournament().finalStage(), 0);
    if (final.winnerSide < 0) return std::nullopt;
    return final.teams[final.winnerSide];
}

std::string posterFileStem(const Tournament& tournament) {
    constexpr std::string_view kForbidden = "/\\:*?\"<>|";
    std::string stem;
    for (const char c : tournament.bannerTitle()) {
        const bool blank = static_cast<unsigned char>(c) < 0x20 ||
                           kForbidden.find(c) != kForbidden.npos || c == ' ';
        if (!blank) {
            stem += c;
        } else if (!stem.empty() && stem.back() != ' ') {
            stem += ' ';
        }
    }
    while (!stem.empty() && (stem.back() == ' ' || stem.back() == '.')) stem.pop_back();
    while (!stem.empty() && stem.front() == '.') stem.erase(stem.begin());
    if (tournament.id() == euro2000().id() || stem.empty()) return "poster";
    return stem;
}

}  // namespace vexo
