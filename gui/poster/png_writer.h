// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace vexo::view {

// Encodes a picture as a PNG of 8-bit RGB with its resolution, quickly: rows unfiltered and the
// fastest compression. (Qt's own writer tries every filter on every row and takes half a second
// for a poster at 300 dpi.) Returns the reason of a failure.
std::optional<QString> encodePng(const QImage& image, int dotsPerInch, QByteArray& png);

}  // namespace vexo::view
