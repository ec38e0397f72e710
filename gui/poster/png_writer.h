// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>
#include <optional>

namespace vexo::view {

// Writes a picture as a PNG of 8-bit RGB with its resolution, quickly: rows unfiltered, the
// fastest compression, bands of rows compressed in parallel. (Qt's own writer tries every
// filter on every row and takes half a second for a poster at 300 dpi.) Returns the reason
// of a failure.
std::optional<QString> writeFastPng(const QImage& image, int dotsPerInch, QIODevice& out);

}  // namespace vexo::view
