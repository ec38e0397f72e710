#pragma once

#include <QRectF>

class QPainter;

namespace vexo::view {

// The championship's title banner: its title, the host countries and the flags of the sixteen
// teams, drawn to fill the rectangle. The main window shows it, and the poster heads with it.
void drawBanner(QPainter& painter, const QRectF& area);

}  // namespace vexo::view
