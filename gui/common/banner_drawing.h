// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <vector>

class QPainter;

namespace vexo {
class Tournament;
}

namespace vexo::view {

// The championship's title banner: its title, the host countries and the flags of its teams,
// drawn to fill the rectangle. The main window shows it, and the poster heads with it.
void drawBanner(QPainter& painter, const QRectF& area, const Tournament& tournament);

// The banner in two parts, for a window that keeps the flags as a picture: the ground with its
// texts, and the row of flags within the band flagBand gives.
void drawBannerGround(QPainter& painter, const QRectF& area, const Tournament& tournament);
void drawBannerFlags(QPainter& painter, const QRectF& area, const Tournament& tournament);
QRectF flagBand(const QRectF& area);
// Where the flags stand within the banner's area, given each group's flags' width-to-height
// ratios: in the teams' order, group by group.
std::vector<QRectF> flagPlaces(const QRectF& area, const std::vector<std::vector<double>>& groups);

}  // namespace vexo::view
