// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/stage_tab.h"

#include <QPainter>
#include <QPainterPath>

#include "gui/common/view_support.h"

namespace vexo::view {

StageTab::StageTab(const QString& text, const QKeySequence& shortcut, QWidget* parent)
    : QAbstractButton(parent), shortcut_(shortcut.toString(QKeySequence::NativeText)) {
    setText(text);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    describe();
}

void StageTab::setPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    describe();
    update();
}

void StageTab::describe() {
    setAccessibleDescription(pressed_ ? QStringLiteral("открыта, ") + shortcut_ : shortcut_);
}

void StageTab::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double slant = r.height() * 0.3;
    QPainterPath outline;
    outline.moveTo(r.topLeft());
    outline.lineTo(r.topRight());
    outline.lineTo(r.right() - slant, r.bottom());
    outline.lineTo(r.left() + slant, r.bottom());
    outline.closeSubpath();
    painter.fillPath(outline, pressed_ ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.drawPath(outline);

    QFont f = makeFont(Face::Sans, 10);
    f.setPixelSize(qMax(8, height() * 10 / 17));
    painter.setFont(f);
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace vexo::view
