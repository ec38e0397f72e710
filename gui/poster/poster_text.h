// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace vexo::view {

// Draws a text in its place in the painter's font colour (its pen). A text too long for the
// place is set smaller, down to seven tenths of its size; a name of words, where the place is
// high enough for two lines, goes on two lines broken at the blank nearest its middle instead.
// Only what does not fit even so is cut short.
void drawFittedText(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
                    Qt::Alignment align);

}  // namespace vexo::view
