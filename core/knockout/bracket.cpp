// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/knockout/bracket.h"

namespace vexo {

void seedQuarterFinals(const GroupLookup& groups, KnockoutStage& quarter) {
    for (const GroupSeed& seed : kQuarterSeeding) {
        const GroupStage& group = groups(seed.group);
        for (int r = 0; r < kGroupTeams; ++r) {
            const std::string& place = group.standing(r).LebM;
            int slot = -1;
            if (place == "2") {
                slot = seed.runnerUpSlot;
            } else if (place == "1") {
                slot = seed.winnerSlot;
            }
            if (slot >= 0) quarter.setSlot(slot, {std::string(group.nameA(r)), group.imgA(r)});
        }
    }
}

std::string seedLabel(StageId stage, int slot) {
    static constexpr std::array<const char*, kQuarterMatches> kRoman = {"I", "II", "III", "IV"};
    if (stage == StageId::Semi) return kRoman.at(kSemiSourceMatch.at(slot));
    if (stage == StageId::Final) return std::string(1, char('A' + kFinalSourceMatch.at(slot)));
    for (const GroupSeed& seed : kQuarterSeeding) {
        const char letter = char('A' + indexOf(seed.group));
        if (seed.winnerSlot == slot) return {letter, '1'};
        if (seed.runnerUpSlot == slot) return {letter, '2'};
    }
    return {};
}

}  // namespace vexo
