// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/mascot.h"

#include <QPainter>
#include <QPainterPath>

namespace vexo::view {

namespace {

// The picture's own coordinates (its viewBox) and its pennant there: the pole's end at the top,
// its foot and the tip.
constexpr double kPictureWidth = 300, kPictureHeight = 219;
const QPointF kPoleTop(228, 22), kPoleFoot(225.8, 51), kTip(272, 38);

}  // namespace

Mascot::Mascot(QWidget* parent, MascotPennant pennant)
    : SvgPicture(parent, QStringLiteral(":/mascot.svg"), Fit::KeepAspect),
      pennant_(std::move(pennant)) {}

void Mascot::paintEvent(QPaintEvent* event) {
    SvgPicture::paintEvent(event);
    if (pennant_.kind == MascotPennant::Kind::AsDrawn) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Into the picture's coordinates, as the picture is placed: at its own proportions, centred.
    const double scale = std::min(width() / kPictureWidth, height() / kPictureHeight);
    painter.translate((width() - kPictureWidth * scale) / 2,
                      (height() - kPictureHeight * scale) / 2);
    painter.scale(scale, scale);

    QPainterPath pennant;
    pennant.moveTo(kPoleTop);
    pennant.lineTo(kTip);
    pennant.lineTo(kPoleFoot);
    pennant.closeSubpath();
    painter.fillPath(pennant, Qt::white);
    if (pennant_.kind == MascotPennant::Kind::HostFlag) {
        painter.save();
        painter.setClipPath(pennant);
        // The flag's hoist along the pole, the middle of its fly edge at the tip: its stripes
        // run to the tip as a pennant's do.
        const QPointF down = kPoleFoot - kPoleTop;
        const QPointF along = kTip - kPoleTop - down / 2;
        painter.setTransform(QTransform(along.x() / 100, along.y() / 100, down.x() / 100,
                                        down.y() / 100, kPoleTop.x(), kPoleTop.y()),
                             true);
        drawSvg(painter, flagSource(pennant_.flag), QRectF(0, 0, 100, 100));
        painter.restore();
    }
    painter.setPen(QPen(QColor(0x5A, 0x10, 0x10), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(pennant);
}

}  // namespace vexo::view
