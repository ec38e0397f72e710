// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <vector>

#include "core/data/stage.h"

namespace vexo {
class Tournament;
}

// Where everything stands on the poster, measured in twips like the windows. The banner runs
// across the top, the groups stand in rows below it and the bracket fills the rest: its first
// round at both sides, the final in the middle with the emblem above it and the champion under
// it, the matches for places under the champion. The championship's shape picks the sheet,
// landscape: A3 where all of it fits at the sizes below; else A2, drawn smaller if it must be,
// where no text is printed smaller than 6 points; else A1.
namespace vexo::view::poster {

struct Area {
    int x, y, width, height;
};

enum class Paper { A3, A2, A1 };
inline constexpr int kA3Width = 23811, kA3Height = 16838;  // 420 by 297 mm
inline constexpr int kA2Width = 33675, kA2Height = 23811;  // 594 by 420 mm
inline constexpr int kA1Width = 47679, kA1Height = 33675;  // 841 by 594 mm
// The poster's smallest text at the sizes below (the fixture lists, the footnote), and the
// least size a sheet may print any text at.
inline constexpr double kSmallestPoints = 8, kLeastPrintedPoints = 6;
inline constexpr int kMargin = 567;  // 10 mm
inline constexpr int kBannerHeight = 2400;

// A group panel; every measure inside it is from its top-left corner. Its columns are given
// for the narrowest panel, four to a row on A3 (six on A1); a wider one widens them to fill it.
inline constexpr int kGroupTop = 3207, kGroupGap = 240;
inline constexpr int kGroupTitleHeight = 420;
// The cross table and the standings: a heading row and one row per team slot.
inline constexpr int kTableTop = 480, kTableRow = 330;
// Column widths: "N", the team, the four result columns, then "В", "Н", "П", "Мячи", "О", "М".
inline constexpr std::array<int, 12> kTableColumns = {240, 1170, 480, 480, 480, 480,
                                                      300, 300,  300, 640, 300, 319};
inline constexpr int kFirstResultColumn = 2, kFirstStandingColumn = 6;
// The fixture list under the table: a heading row and the six matches.
inline constexpr int kFixtureTop = kTableTop + 5 * kTableRow + 150, kFixtureRow = 300;
// Column widths: date, time, city, match, the first-named and the second-named team's goals.
inline constexpr std::array<int, 6> kFixtureColumns = {750, 550, 1150, 2239, 400, 400};
inline constexpr int kGroupHeight = kFixtureTop + 7 * kFixtureRow;

struct GroupPanel {
    StageId group;
    int x, y, width;
    std::array<int, kTableColumns.size()> tableColumns;
    std::array<int, kFixtureColumns.size()> fixtureColumns;
};

// A knockout match: a caption line (date, time, city) above the lines of its two slots.
inline constexpr int kMatchWidth = 3800, kCaptionHeight = 340, kSlotLine = 520;
inline constexpr int kMatchHeight = kCaptionHeight + 2 * kSlotLine;
// Across a slot line, left to right: seed label (wider in a round of long labels), flag, name,
// score box, penalty box.
inline constexpr int kSeedWidth = 440, kFlagWidth = 660, kFlagHeight = 420, kScoreWidth = 500,
                     kPenaltyWidth = 420;
inline constexpr int kColumnGap = 919;
inline constexpr int kStageHeadHeight = 450;
inline constexpr int kEmblemWidth = 1492, kEmblemHeight = 2660;
inline constexpr int kChampionHeight = 2950;

struct MatchPlace {
    StageId stage;
    int match;
    int x, y;  // top-left corner of its caption line
};

// A stage's title over its column of the bracket, or over a match for places.
struct StageHead {
    StageId stage;
    int x, y;  // kMatchWidth wide, kStageHeadHeight high
};

struct PosterLayout {
    Paper paper;
    // What the poster is drawn in: the sheet, or for a shape too large for A2 a larger field
    // of its proportions, drawn on the sheet scaled down.
    int width, height;
    Area banner;
    std::vector<GroupPanel> groups;
    std::vector<StageHead> heads;
    // The bracket's matches column by column, left to right and top to bottom, then the
    // matches for places.
    std::vector<MatchPlace> matches;
    Area emblem, champion, footnote;
};

PosterLayout posterLayout(const Tournament& tournament);

// The sheet's size in twips, landscape.
int paperWidth(Paper paper);
int paperHeight(Paper paper);

}  // namespace vexo::view::poster
