// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

#include "core/app/championship.h"

class QPainter;

namespace vexo::view {

// Draws the poster of the whole championship, as the core holds it now, scaled to fit the
// target at its own proportions and centred in it, on white that fills the whole target. The poster
// never creates a stage: one the program has not created yet is drawn as it would start, empty.
void paintPoster(QPainter& painter, const QRectF& target, const Championship& core);

}  // namespace vexo::view
