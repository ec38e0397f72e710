// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/banner.h"

#include <QPainter>

#include "gui/common/banner_drawing.h"
#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"

namespace vexo::view {

namespace {

const QString kFlagRowKey = QStringLiteral("banner flags");

// The row of flags in the banner's own coordinates, kept as a picture once drawn.
Drawing flagRow(QSizeF banner) {
    return [banner](QPainter& painter) { drawBannerFlags(painter, QRectF(QPointF(), banner)); };
}

}  // namespace

Banner::Banner(QWidget* parent) : QWidget(parent) {
    markAsGraphic(this);
    setAccessibleName(QStringLiteral("Чемпионат Европы по футболу 2000. Нидерланды и Бельгия"));
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawBannerGround(painter, rect());
    drawKept(painter, kFlagRowKey, flagBand(rect()), flagRow(size()));
}

}  // namespace vexo::view
