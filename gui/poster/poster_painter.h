// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

#include "core/app/championship.h"

class QPainter;

namespace vexo::view {

// Draws the poster of the whole championship, as the core holds it now, on white that fills the
// target, scaled to fit it at its own proportions and centred in it. The poster never creates a
// stage: one the program has not created yet is drawn as it would start, empty.
void paintPoster(QPainter& painter, const QRectF& target, const Championship& core);

}  // namespace vexo::view
