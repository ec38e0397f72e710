// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/knockout/bracket.h"

#include <optional>
#include <vector>

#include "core/group/thirds.h"

namespace vexo {

namespace {

// The group whose third-placed team takes each column of the "third" slots; empty while the
// thirds are not all known.
std::vector<int> thirdsByColumn(const Tournament& tournament, const GroupLookup& groups,
                                const std::vector<std::string>& thirdsOrder) {
    std::vector<const GroupStage*> stages;
    for (int g = 0; g < tournament.groupCount(); ++g) {
        stages.push_back(&groups(tournament.groupStage(g)));
    }
    return thirdsColumns(tournament.thirds(), rankThirds(tournament.thirds(), stages, thirdsOrder));
}

int placedSlot(const GroupStage& group, int place) {
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        if (group.standing(slot).place == place) return slot;
    }
    return -1;
}

}  // namespace

void seedRound(const Tournament& tournament, const GroupLookup& groups, const RoundLookup& rounds,
               const std::vector<std::string>& thirdsOrder, KnockoutStage& round) {
    const KnockoutTable& table = tournament.round(round.id());
    std::optional<std::vector<int>> thirds;  // read once, on the first "third" slot
    for (int k = 0; k < round.slotCount(); ++k) {
        const SlotSource& source =
            table.matches[static_cast<std::size_t>(k / 2)].sources[static_cast<std::size_t>(k % 2)];
        if (const auto* place = std::get_if<GroupPlace>(&source)) {
            const GroupStage& group = groups(tournament.groupStage(place->group));
            const int slot = placedSlot(group, place->place);
            if (slot >= 0) round.setSlot(k, {group.nameA(slot), group.imgA(slot)});
        } else if (const auto* third = std::get_if<BestThird>(&source)) {
            if (!thirds) thirds = thirdsByColumn(tournament, groups, thirdsOrder);
            if (thirds->empty()) continue;
            const GroupStage& group = groups(
                tournament.groupStage(thirds->at(static_cast<std::size_t>(third->rank - 1))));
            const int slot = placedSlot(group, 3);
            if (slot >= 0) round.setSlot(k, {group.nameA(slot), group.imgA(slot)});
        } else if (const auto* winner = std::get_if<MatchWinner>(&source)) {
            const KnockoutStage& from = rounds(tournament.roundStage(winner->round));
            const int slot = from.winnerSlot(winner->match);
            if (slot >= 0) round.setSlot(k, from.slot(slot));
        } else if (const auto* loser = std::get_if<MatchLoser>(&source)) {
            const KnockoutStage& from = rounds(tournament.roundStage(loser->round));
            const int slot = from.winnerSlot(loser->match);
            if (slot >= 0) round.setSlot(k, from.slot(slot ^ 1));
        }
    }
}

}  // namespace vexo
