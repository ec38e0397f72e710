// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <array>

#include "core/group/group_stage.h"

// The colours and headings the stage windows and the poster share.
namespace vexo::view {

// A qualifying place in red, a third that goes through among the best thirds in green, the
// others in blue; a place not yet given in the plain colour.
inline QColor placeColour(PlaceColour colour, const QColor& plain) {
    switch (colour) {
        case PlaceColour::Red:
            return QColor(255, 0, 0);
        case PlaceColour::Third:
            return QColor(0, 128, 0);
        case PlaceColour::Blue:
            return QColor(0, 0, 255);
        case PlaceColour::Default:
            break;
    }
    return plain;
}

// The final's colour: its title, its date line and the champion.
inline QColor finalGreen() {
    return QColor(0, 64, 0);
}

// The banner's colours, which the poster takes up: the sky from navy through blue to orange, the
// title in gold.
inline const QColor kBannerNavy(0x0B, 0x2A, 0x6F), kBannerBlue(0x1D, 0x4F, 0xB0),
    kBannerOrange(0xF3, 0x8A, 0x12), kBannerGold(0xFF, 0xC4, 0x1F);

// The heading of the cross table's number column.
inline constexpr const char* kNumberHead = "N";
// The standings' column headings, left to right: wins, draws, losses, goals, points, place.
inline constexpr std::array<const char*, 6> kStandingHeads = {"В", "Н", "П", "Мячи", "О", "М"};
// The fixture list's headings, left to right: date, time, city, match, and the score over the
// two teams' goals.
struct FixtureHeads {
    const char *date, *time, *city, *match, *score;
};
inline constexpr FixtureHeads kFixtureHeads = {"Дата", "Время", "Город", "Матч", "Счёт"};

}  // namespace vexo::view
