// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <array>
#include <vector>

#include "core/data/tournament.h"
#include "gui/poster/poster_layout.h"

// The poster's bracket for a championship: which match stands where, and the lines that carry
// each winner on.
namespace vexo::view::poster {

struct BracketCell {
    StageId stage;
    int match;
    int column, row;
};

// The bracket in columns: the rounds before the final from the left edge inwards, the final
// in the middle, the same rounds from the middle out to the right edge, each round's matches
// shared between its two columns. Followed from the final back, each match's feeders stand
// beside it, the first-named slot's above (at the final, at its left), so that a winner's line
// runs beside the others, never across. A match the bracket leaves without a place of its own
// (a round that takes one winner twice) takes a free place of its round.
struct BracketGrid {
    std::vector<StageId> columns;    // the round each column holds
    std::vector<int> rowCounts;      // the places of each column
    std::vector<BracketCell> cells;  // column by column, top to bottom
    // The rounds for places, outside the bracket, in the order they are played.
    std::vector<StageId> placesRounds;
};

BracketGrid bracketGrid(const Tournament& tournament);

// The line from a match to a slot its winner takes: from the middle of the match's side that
// faces the slot, across to the middle of the gap between the two, along it and on to the middle
// of the slot's line.
using Connector = std::array<QPointF, 4>;
std::vector<Connector> connectorsFrom(const Tournament& tournament,
                                      const std::vector<MatchPlace>& places,
                                      const MatchPlace& from);

}  // namespace vexo::view::poster
