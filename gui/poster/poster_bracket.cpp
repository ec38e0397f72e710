// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/poster_bracket.h"

#include <algorithm>
#include <variant>

#include "core/app/poster_facts.h"

namespace vexo::view::poster {

namespace {

// The places of each column: the match each holds, -1 while free.
using Held = std::vector<std::vector<int>>;

bool isHeld(const BracketGrid& grid, const Held& held, StageId stage, int match) {
    for (std::size_t c = 0; c < held.size(); ++c) {
        if (grid.columns[c] == stage &&
            std::find(held[c].begin(), held[c].end(), match) != held[c].end())
            return true;
    }
    return false;
}

// Gives each free place the first match of its round that no place holds yet.
void fillFreePlaces(const Tournament& tournament, const BracketGrid& grid, Held& held) {
    for (std::size_t c = 0; c < held.size(); ++c) {
        for (int& place : held[c]) {
            for (int match = 0; place < 0 && match < tournament.round(grid.columns[c]).matchCount;
                 ++match) {
                if (!isHeld(grid, held, grid.columns[c], match)) place = match;
            }
        }
    }
}

}  // namespace

BracketGrid bracketGrid(const Tournament& tournament) {
    BracketGrid grid;
    std::vector<StageId> rounds;  // the bracket's, the final last
    for (int r = 0; r < tournament.roundCount(); ++r) {
        const StageId stage = tournament.roundStage(r);
        const bool forPlaces =
            stage != tournament.finalStage() && tournament.round(stage).forPlaces;
        (forPlaces ? grid.placesRounds : rounds).push_back(stage);
    }
    const int depth = static_cast<int>(rounds.size());
    const int columns = 2 * depth - 1, middle = depth - 1;
    const auto rightColumn = [&](int round) { return columns - 1 - round; };
    grid.columns.resize(static_cast<std::size_t>(columns));
    grid.rowCounts.resize(static_cast<std::size_t>(columns));
    for (int b = 0; b < depth; ++b) {
        const int count = tournament.round(rounds[b]).matchCount;
        const int left = b == middle ? count : (count + 1) / 2;
        grid.columns[b] = grid.columns[rightColumn(b)] = rounds[b];
        grid.rowCounts[b] = left;
        if (b != middle) grid.rowCounts[rightColumn(b)] = count - left;
    }
    const auto roundOfColumn = [&](int column) { return std::min(column, rightColumn(column)); };

    Held held(grid.columns.size());
    for (std::size_t c = 0; c < held.size(); ++c) held[c].assign(grid.rowCounts[c], -1);
    held[middle][0] = 0;
    std::vector<std::pair<int, int>> followed{{middle, 0}};  // column and row
    for (std::size_t next = 0; next < followed.size(); ++next) {
        const auto [column, row] = followed[next];
        const int round = roundOfColumn(column);
        const KnockoutMatchInfo& info =
            tournament.round(grid.columns[column]).matches.at(held[column][row]);
        for (int side = 0; side < 2; ++side) {
            const auto* winner = std::get_if<MatchWinner>(&info.sources[side]);
            if (!winner) continue;
            const StageId from = tournament.roundStage(winner->round);
            const auto feeder = std::find(rounds.begin(), rounds.begin() + round, from);
            if (feeder == rounds.begin() + round) continue;
            const int feederRound = static_cast<int>(feeder - rounds.begin());
            const bool leftHalf = column == middle ? side == 0 : column < middle;
            const int c = leftHalf ? feederRound : rightColumn(feederRound);
            const int r = column == middle ? 0 : (2 * row + side) << (round - 1 - feederRound);
            if (r >= grid.rowCounts[c] || held[c][r] >= 0 ||
                isHeld(grid, held, from, winner->match))
                continue;
            held[c][r] = winner->match;
            followed.emplace_back(c, r);
        }
    }
    fillFreePlaces(tournament, grid, held);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < grid.rowCounts[c]; ++r) {
            if (held[c][r] >= 0) grid.cells.push_back({grid.columns[c], held[c][r], c, r});
        }
    }
    return grid;
}

std::vector<Connector> connectorsFrom(const Tournament& tournament,
                                      const std::vector<MatchPlace>& places,
                                      const MatchPlace& from) {
    std::vector<Connector> lines;
    for (const Tournament::SlotPlace& slot : tournament.winnerTargets(from.stage, from.match)) {
        const auto target = std::find_if(places.begin(), places.end(), [&](const MatchPlace& p) {
            return p.stage == slot.stage && p.match == slot.slot / 2;
        });
        if (target == places.end()) continue;
        const bool rightward = target->x > from.x;
        const QPointF start(rightward ? from.x + kMatchWidth : from.x,
                            from.y + kCaptionHeight + kSlotLine);
        const QPointF end(
            rightward ? target->x : target->x + kMatchWidth,
            target->y + kCaptionHeight + kSlotLine * (slot.slot % 2) + kSlotLine / 2.0);
        const double middle = (start.x() + end.x()) / 2;
        lines.push_back({start, QPointF(middle, start.y()), QPointF(middle, end.y()), end});
    }
    return lines;
}

}  // namespace vexo::view::poster
