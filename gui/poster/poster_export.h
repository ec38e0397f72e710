// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "core/app/championship.h"

class QPrinter;

namespace vexo::view {

enum class PosterFormat { Pdf, Svg, Png };

// The sheet the championship's poster is laid out for, landscape, with the margins given: what
// the exports write and the print dialog offers.
QPageLayout posterPage(const Tournament& tournament, const QMarginsF& margins = QMarginsF());

// The format a file name asks for by its extension (.pdf, .svg, .png, in any case).
std::optional<PosterFormat> posterFormatOf(const QString& fileName);
// Why a name of no such format is refused.
QString unknownPosterFormat();

// Writes the poster to the file in the format its name asks for: a vector PDF with its fonts
// embedded, an SVG, or a PNG at 300 dpi, on the poster's sheet. The file follows the rule of the
// results files: a link is written through to the file it leads to, and only a regular file or a
// new one is taken (a folder, a pipe or a device is refused at once). It is replaced atomically,
// every byte written checked: on a failure the old file stays as it was. Returns the reason of a
// failure.
std::optional<QString> exportPoster(const Championship& core, const QString& fileName);

// Draws the poster on the printer's page, as large as it fits. A printer that prints to a file
// writes it as an export does, checked and atomically; its failure names the file. Returns the
// reason of a failure.
std::optional<QString> printPoster(const Championship& core, QPrinter& printer);

}  // namespace vexo::view
