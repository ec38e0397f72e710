// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/stage_tab.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "core/app/stage_keys.h"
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
    // A tab after the twentieth has no shortcut to name.
    QString text = shortcut_;
    if (pressed_)
        text = shortcut_.isEmpty() ? QStringLiteral("открыта")
                                   : QStringLiteral("открыта, ") + shortcut_;
    setAccessibleDescription(text);
}

QFont StageTab::textFont() const {
    QFont f = makeFont(Face::Sans, 10);
    f.setPixelSize(qMax(8, height() * 10 / 17));
    return f;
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

    painter.setFont(textFont());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

namespace {

constexpr int kFullRow = 7;    // tabs of the full width in a row
constexpr int kNarrowRow = 8;  // narrower tabs in a row
constexpr int kRowPitch = 300;

// Splits count tabs into as few rows as rows of at most eight allow, the longer rows first.
std::vector<int> rowLengths(int count) {
    std::vector<int> lengths;
    if (count <= 0) return lengths;
    const int rows = (count + kNarrowRow - 1) / kNarrowRow;
    for (int r = 0; r < rows; ++r) lengths.push_back(count / rows + (r < count % rows ? 1 : 0));
    return lengths;
}

// Tabs 1185 twips wide, 15 apart, while seven fit; eight share the window's width.
void placeRow(std::vector<TabPlace>& strip, int length, int y) {
    const int pitch = length <= kFullRow ? 1200 : (kWindowWidth + 15) / length;
    const int x0 = (kWindowWidth - (length * pitch - 15)) / 2;
    for (int i = 0; i < length; ++i) strip.push_back({x0 + i * pitch, y, pitch - 15});
}

}  // namespace

std::vector<TabPlace> tabStrip(const Tournament& tournament) {
    std::vector<TabPlace> strip;
    std::vector<int> rows;
    if (tournament.stageCount() <= kFullRow) {
        rows.push_back(tournament.stageCount());
    } else {
        rows = rowLengths(tournament.groupCount());
        const std::vector<int> rounds = rowLengths(tournament.roundCount());
        rows.insert(rows.end(), rounds.begin(), rounds.end());
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        placeRow(strip, rows[r], kFirstRowY + static_cast<int>(r) * kRowPitch);
    return strip;
}

int stripBottom(const std::vector<TabPlace>& strip) {
    int bottom = kFirstRowY;
    for (const TabPlace& place : strip) bottom = std::max(bottom, place.y + kTabHeight);
    return bottom;
}

QKeySequence stageShortcut(int index) {
    const std::optional<StageKey> key = stageKey(index);
    if (!key) return {};
    const Qt::KeyboardModifier modifier =
        key->modifier == StageKey::Modifier::Ctrl ? Qt::ControlModifier : Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifier, Qt::Key(Qt::Key_0 + key->digit)));
}

}  // namespace vexo::view
