// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/poster_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/data/tournament.h"
#include "gui/poster/poster_bracket.h"

namespace vexo::view::poster {

namespace {

constexpr int kHeadsBelowGroups = 263;
// The bracket's first row stands at least this far below the stage titles, the final at
// least so far that the emblem fits over it.
constexpr int kFirstRowBelowHeads = 700, kFinalBelowHeads = 3450;
// The first round's rows share this height, each at least a match and a gap apart.
constexpr int kBracketHeight = 8800, kLeastRowPitch = kMatchHeight + 500;
constexpr int kEmblemAboveFinal = 220, kChampionBelowFinal = 1650;
constexpr int kPlacesGap = 150;
constexpr int kFootnoteWidth = 9000, kFootnoteHeight = 300;

// The columns widened to fill the width, each by its share of the room gained, the names'
// column by a double share; the last takes what rounding leaves.
template <std::size_t N>
std::array<int, N> widened(const std::array<int, N>& columns, std::size_t names, int width) {
    const int narrowest = std::accumulate(columns.begin(), columns.end(), 0);
    const int gained = width - narrowest, shares = narrowest + columns[names];
    std::array<int, N> out{};
    int used = 0;
    for (std::size_t c = 0; c + 1 < N; ++c) {
        const int share = c == names ? 2 * columns[c] : columns[c];
        used += out[c] = columns[c] + gained * share / shares;
    }
    out[N - 1] = width - used;
    return out;
}

// The groups in rows of at most four (six on A1, of about twice A2's width), rows as even as they
// can be, each row centred; a panel is as wide as that many to a row make it.
void layGroups(const Tournament& tournament, PosterLayout& layout) {
    const int count = tournament.groupCount();
    const int most = layout.paper == Paper::A1 ? 6 : 4;
    const int rows = (count + most - 1) / most;
    const int perRow = rows > 0 ? (count + rows - 1) / rows : 0;
    const int width = (layout.width - 2 * kMargin - (most - 1) * kGroupGap) / most;
    for (int g = 0; g < count; ++g) {
        const int row = g / perRow, inRow = std::min(perRow, count - row * perRow);
        const int left = (layout.width - inRow * width - (inRow - 1) * kGroupGap) / 2;
        layout.groups.push_back({tournament.groupStage(g), left + g % perRow * (width + kGroupGap),
                                 kGroupTop + row * (kGroupHeight + kGroupGap), width,
                                 widened(kTableColumns, 1, width),
                                 widened(kFixtureColumns, 3, width)});
    }
}

void layBracket(const Tournament& tournament, int headsTop, PosterLayout& layout) {
    const BracketGrid grid = bracketGrid(tournament);
    const int columns = static_cast<int>(grid.columns.size());
    const int bracketWidth = columns * kMatchWidth + (columns - 1) * kColumnGap;
    const int left = (layout.width - bracketWidth) / 2;
    const auto columnX = [&](int column) { return left + column * (kMatchWidth + kColumnGap); };
    const int rows = std::max(1, *std::max_element(grid.rowCounts.begin(), grid.rowCounts.end()));
    const int pitch = std::max(kBracketHeight / rows, kLeastRowPitch);
    const int spread = (rows - 1) * pitch / 2;  // from the first row to the middle
    const int top = std::max(headsTop + kFirstRowBelowHeads, headsTop + kFinalBelowHeads - spread);
    // A column of fewer rows spaces them out over the same height, each between its feeders.
    const auto rowY = [&](std::size_t column, int row) {
        const double share = double(rows) * pitch / grid.rowCounts[column];
        return top + static_cast<int>(std::lround(((2 * row + 1) * share - pitch) / 2));
    };

    for (int c = 0; c < columns; ++c)
        layout.heads.push_back({grid.columns[c], columnX(c), headsTop});
    for (const BracketCell& cell : grid.cells) {
        layout.matches.push_back({cell.stage, cell.match, columnX(cell.column),
                                  rowY(static_cast<std::size_t>(cell.column), cell.row)});
    }
    const int finalX = columnX(columns / 2), finalY = top + spread;
    layout.emblem = {finalX + (kMatchWidth - kEmblemWidth) / 2,
                     finalY - kEmblemAboveFinal - kEmblemHeight, kEmblemWidth, kEmblemHeight};
    layout.champion = {finalX, finalY + kChampionBelowFinal, kMatchWidth, kChampionHeight};

    // The matches for places under the champion, each round under its title.
    int y = layout.champion.y + layout.champion.height + kPlacesGap;
    for (StageId round : grid.placesRounds) {
        layout.heads.push_back({round, finalX, y});
        y += kStageHeadHeight + kPlacesGap;
        for (int match = 0; match < tournament.round(round).matchCount; ++match) {
            layout.matches.push_back({round, match, finalX, y});
            y += kMatchHeight + kPlacesGap;
        }
    }
}

PosterLayout laidOut(const Tournament& tournament, Paper paper, int width, int height) {
    PosterLayout layout{
        paper, width, height, {kMargin, kMargin, width - 2 * kMargin, kBannerHeight}, {}, {}, {},
        {},    {},    {}};
    layGroups(tournament, layout);
    int groupsBottom = kGroupTop;
    for (const GroupPanel& panel : layout.groups)
        groupsBottom = std::max(groupsBottom, panel.y + kGroupHeight);
    layBracket(tournament, groupsBottom + kHeadsBelowGroups, layout);
    layout.footnote = {kMargin, height - kMargin - kFootnoteHeight, kFootnoteWidth,
                       kFootnoteHeight};
    return layout;
}

bool inside(const PosterLayout& layout, const Area& a) {
    return a.x >= kMargin && a.y >= kMargin && a.x + a.width <= layout.width - kMargin &&
           a.y + a.height <= layout.height - kMargin;
}

bool fits(const PosterLayout& layout) {
    const auto in = [&](const Area& a) { return inside(layout, a); };
    return in(layout.banner) && in(layout.emblem) && in(layout.champion) && in(layout.footnote) &&
           std::all_of(layout.groups.begin(), layout.groups.end(),
                       [&](const GroupPanel& p) {
                           return in({p.x, p.y, p.width, kGroupHeight});
                       }) &&
           std::all_of(layout.heads.begin(), layout.heads.end(),
                       [&](const StageHead& h) {
                           return in({h.x, h.y, kMatchWidth, kStageHeadHeight});
                       }) &&
           std::all_of(layout.matches.begin(), layout.matches.end(), [&](const MatchPlace& m) {
               return in({m.x, m.y, kMatchWidth, kMatchHeight});
           });
}

}  // namespace

int paperWidth(Paper paper) {
    switch (paper) {
        case Paper::A3:
            return kA3Width;
        case Paper::A2:
            return kA2Width;
        case Paper::A1:
            return kA1Width;
    }
    return kA1Width;
}
int paperHeight(Paper paper) {
    switch (paper) {
        case Paper::A3:
            return kA3Height;
        case Paper::A2:
            return kA2Height;
        case Paper::A1:
            return kA1Height;
    }
    return kA1Height;
}

PosterLayout posterLayout(const Tournament& tournament) {
    PosterLayout layout = laidOut(tournament, Paper::A3, kA3Width, kA3Height);
    if (fits(layout)) return layout;
    // Too large for the sheet at these sizes: a larger field of its proportions, drawn scaled
    // down; on A2 while its smallest text is printed readably so, else on A1 however small.
    for (Paper paper : {Paper::A2, Paper::A1}) {
        const int width = paperWidth(paper), height = paperHeight(paper);
        layout = laidOut(tournament, paper, width, height);
        for (int tenths = 11; !fits(layout) && tenths <= 100; ++tenths)
            layout = laidOut(tournament, paper, width * tenths / 10, height * tenths / 10);
        if (kSmallestPoints * width / layout.width >= kLeastPrintedPoints) break;
    }
    return layout;
}

}  // namespace vexo::view::poster
