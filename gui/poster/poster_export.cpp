// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/poster_export.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "core/data/tournament.h"
#include "core/info/version.h"
#include "gui/common/view_support.h"
#include "gui/poster/png_writer.h"
#include "gui/poster/poster_layout.h"
#include "gui/poster/poster_painter.h"

namespace vexo::view {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kPngDpi = 300;

const QString kPosterTitle = QStringLiteral("Чемпионат Европы по футболу 2000");

QPageLayout a3Landscape() {
    return QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF());
}

// The PDF is measured in twips, so the poster's layout maps onto it one to one.
std::optional<QString> writePdf(const Championship& core, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setPageLayout(a3Landscape());
    writer.setResolution(kTwipsPerInch);
    writer.setTitle(kPosterTitle);
    writer.setCreator(qs(kAppTitle) + ' ' + qs(kVersion));
    QPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("the PDF could not be started");
    paintPoster(painter, QRectF(0, 0, writer.width(), writer.height()), core);
    painter.end();
    return std::nullopt;
}

std::optional<QString> writeSvg(const Championship& core, QIODevice& out) {
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setResolution(kTwipsPerInch);
    generator.setSize(QSize(poster::kPageWidth, poster::kPageHeight));
    generator.setViewBox(QRect(0, 0, poster::kPageWidth, poster::kPageHeight));
    generator.setTitle(kPosterTitle);
    QPainter painter;
    if (!painter.begin(&generator)) return QStringLiteral("the SVG could not be started");
    paintPoster(painter, generator.viewBoxF(), core);
    painter.end();
    return std::nullopt;
}

std::optional<QString> writePng(const Championship& core, QIODevice& out) {
    // A3 is 420 by 297 mm: 4961 by 3508 dots.
    const QSizeF millimetres = a3Landscape().fullRect(QPageLayout::Millimeter).size();
    const QSize dots(qRound(millimetres.width() / 25.4 * kPngDpi),
                     qRound(millimetres.height() / 25.4 * kPngDpi));
    QImage image(dots, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintPoster(painter, QRectF(image.rect()), core);
    }
    return writeFastPng(image, kPngDpi, out);
}

}  // namespace

std::optional<PosterFormat> posterFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf")) return PosterFormat::Pdf;
    if (suffix == QLatin1String("svg")) return PosterFormat::Svg;
    if (suffix == QLatin1String("png")) return PosterFormat::Png;
    return std::nullopt;
}

QString unknownPosterFormat() {
    return QStringLiteral("unknown format (the name must end in .pdf, .svg or .png)");
}

std::optional<QString> exportPoster(const Championship& core, const QString& fileName) {
    const std::optional<PosterFormat> format = posterFormatOf(fileName);
    if (!format) return unknownPosterFormat();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    std::optional<QString> failure;
    switch (*format) {
        case PosterFormat::Pdf:
            failure = writePdf(core, file);
            break;
        case PosterFormat::Svg:
            failure = writeSvg(core, file);
            break;
        case PosterFormat::Png:
            failure = writePng(core, file);
            break;
    }
    if (failure) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

std::optional<QString> printPoster(const Championship& core, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("the printer could not be started");
    // The painter's origin is the corner of the printable area.
    const QSize area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    paintPoster(painter, QRectF(QPointF(), area), core);
    if (!painter.end()) return QStringLiteral("the printer did not take the page");
    return std::nullopt;
}

}  // namespace vexo::view
