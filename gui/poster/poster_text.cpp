// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/poster_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace vexo::view {

namespace {

constexpr double kLeastScale = 0.7, kTwoLineScale = 0.85;

bool fits(const QFont& f, const QString& s, double width) {
    return QFontMetricsF(f).elidedText(s, Qt::ElideRight, width) == s;
}

// The pixel size that sets the text in the width, no smaller than the least share of the font's:
// the share the width leaves, then smaller while the text is still a hair too wide (its width
// does not shrink quite in step with its size).
int scaledToFit(const QFont& f, const QString& s, double width, double least) {
    const double scale = width / QFontMetricsF(f).horizontalAdvance(s);
    const int smallest = qRound(f.pixelSize() * least);
    QFont scaled = f;
    scaled.setPixelSize(qRound(f.pixelSize() * std::clamp(scale, least, 1.0)));
    while (!fits(scaled, s, width) && scaled.pixelSize() > smallest)
        scaled.setPixelSize(scaled.pixelSize() - 1);
    return scaled.pixelSize();
}

bool drawnOnTwoLines(QPainter& p, const QRectF& r, const QString& s, const QFont& f,
                     Qt::Alignment align) {
    QFont font = f;
    font.setPixelSize(qRound(f.pixelSize() * kTwoLineScale));
    if (2 * QFontMetricsF(font).lineSpacing() > r.height()) return false;
    qsizetype blank = -1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' &&
            (blank < 0 || std::abs(s.size() - 2 * i) < std::abs(s.size() - 2 * blank)))
            blank = i;
    }
    if (blank < 0) return false;
    const QString first = s.left(blank), second = s.mid(blank + 1);
    const QString& wider =
        QFontMetricsF(font).horizontalAdvance(first) > QFontMetricsF(font).horizontalAdvance(second)
            ? first
            : second;
    font.setPixelSize(scaledToFit(font, wider, r.width(), kLeastScale / kTwoLineScale));
    p.setFont(font);
    const QFontMetricsF metrics(font);
    p.drawText(r, static_cast<int>(align),
               metrics.elidedText(first, Qt::ElideRight, r.width()) + '\n' +
                   metrics.elidedText(second, Qt::ElideRight, r.width()));
    return true;
}

}  // namespace

void drawFittedText(QPainter& painter, const QRectF& place, const QString& text, const QFont& font,
                    Qt::Alignment align) {
    const bool whole = fits(font, text, place.width());
    if (!whole && drawnOnTwoLines(painter, place, text, font, align)) return;
    QFont shown = font;
    if (!whole) shown.setPixelSize(scaledToFit(font, text, place.width(), kLeastScale));
    painter.setFont(shown);
    painter.drawText(place, static_cast<int>(align | Qt::TextSingleLine),
                     QFontMetricsF(shown).elidedText(text, Qt::ElideRight, place.width()));
}

}  // namespace vexo::view
