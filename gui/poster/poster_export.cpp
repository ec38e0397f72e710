// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/poster_export.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include "core/data/file_replacement.h"
#include "core/data/tournament.h"
#include "core/info/texts.h"
#include "core/info/version.h"
#include "gui/common/view_support.h"
#include "gui/poster/png_writer.h"
#include "gui/poster/poster_layout.h"
#include "gui/poster/poster_painter.h"

namespace vexo::view {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kPngDpi = 300;

// The page of a PDF, as a printer would take it: the painter's origin is the corner of the
// printable area.
std::optional<QString> drawPdf(const Championship& core, QPdfWriter& writer) {
    QPainter painter;
    if (!painter.begin(&writer)) return QStringLiteral("the PDF could not be started");
    const QSize area = writer.pageLayout().paintRectPixels(writer.resolution()).size();
    paintPoster(painter, QRectF(QPointF(), area), core);
    if (!painter.end()) return QStringLiteral("the PDF could not be finished");
    return std::nullopt;
}

// The PDF is measured in twips, so the poster's layout maps onto it one to one.
std::optional<QString> writePdf(const Championship& core, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setPageLayout(posterPage(core.tournament()));
    writer.setResolution(kTwipsPerInch);
    writer.setTitle(qs(core.tournament().name()));
    writer.setCreator(qs(kAppTitle) + ' ' + qs(kVersion));
    return drawPdf(core, writer);
}

std::optional<QString> writeSvg(const Championship& core, QIODevice& out) {
    QSvgGenerator generator;
    generator.setOutputDevice(&out);
    generator.setResolution(kTwipsPerInch);
    const poster::Paper paper = poster::posterLayout(core.tournament()).paper;
    const QSize sheet(poster::paperWidth(paper), poster::paperHeight(paper));
    generator.setSize(sheet);
    generator.setViewBox(QRect(QPoint(), sheet));
    generator.setTitle(qs(core.tournament().name()));
    QPainter painter;
    if (!painter.begin(&generator)) return QStringLiteral("the SVG could not be started");
    paintPoster(painter, generator.viewBoxF(), core);
    if (!painter.end()) return QStringLiteral("the SVG could not be finished");
    return std::nullopt;
}

std::optional<QString> writePng(const Championship& core, QByteArray& png) {
    // A3 is 420 by 297 mm: 4961 by 3508 dots; A2 7016 by 4961; A1 9933 by 7016.
    const QSizeF millimetres =
        posterPage(core.tournament()).fullRect(QPageLayout::Millimeter).size();
    const QSize dots(qRound(millimetres.width() / 25.4 * kPngDpi),
                     qRound(millimetres.height() / 25.4 * kPngDpi));
    QImage image(dots, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintPoster(painter, QRectF(image.rect()), core);
    }
    return encodePng(image, kPngDpi, png);
}

// The poster in the format, in memory: the file is written from there, every byte checked.
std::optional<QString> drawPoster(const Championship& core, PosterFormat format,
                                  QByteArray& bytes) {
    if (format == PosterFormat::Png) return writePng(core, bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return format == PosterFormat::Pdf ? writePdf(core, buffer) : writeSvg(core, buffer);
}

QString reasonOf(const FileError& error) {
    return QString::fromLocal8Bit(error.reason);
}

// What a poster file replaces, by the rule of the results files: a link is written through,
// and only a regular file or a new one is taken.
std::optional<QString> findTarget(FileSystem& fs, const QString& fileName, SaveTarget& target) {
    if (FileFailure failure = findSaveTarget(fs, QFile::encodeName(fileName).toStdString(), target))
        return reasonOf(*failure);
    return std::nullopt;
}

std::optional<QString> replaceWith(FileSystem& fs, const SaveTarget& target,
                                   const QByteArray& bytes) {
    if (FileFailure failure = replaceFile(fs, target, bytes.toStdString()))
        return reasonOf(*failure);
    return std::nullopt;
}

// Print to file: the PDF the printer would write, with its page, resolution and names, through
// the same checked and atomic replacement as an export.
std::optional<QString> printToFile(const Championship& core, QPrinter& printer) {
    const QString file = printer.outputFileName();
    SaveTarget target;
    std::optional<QString> failure = findTarget(core.files(), file, target);
    if (!failure) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setPdfVersion(printer.pdfVersion());
            writer.setPageLayout(printer.pageLayout());
            writer.setResolution(printer.resolution());
            writer.setTitle(printer.docName());
            writer.setCreator(printer.creator());
            failure = drawPdf(core, writer);
        }
        if (!failure) failure = replaceWith(core.files(), target, bytes);
    }
    if (!failure) return std::nullopt;
    QString reason = QFileInfo(file).absoluteFilePath() + QStringLiteral(": ") + *failure;
    if (target.facts.exists) reason += QStringLiteral("; the previous file was left unchanged");
    return reason;
}

}  // namespace

QPageLayout posterPage(const Tournament& tournament, const QMarginsF& margins) {
    QPageSize::PageSizeId sheet = QPageSize::A1;
    switch (poster::posterLayout(tournament).paper) {
        case poster::Paper::A3:
            sheet = QPageSize::A3;
            break;
        case poster::Paper::A2:
            sheet = QPageSize::A2;
            break;
        case poster::Paper::A1:
            sheet = QPageSize::A1;
            break;
    }
    return QPageLayout(QPageSize(sheet), QPageLayout::Landscape, margins);
}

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
    SaveTarget target;
    if (std::optional<QString> refused = findTarget(core.files(), fileName, target)) return refused;
    QByteArray bytes;
    if (std::optional<QString> failure = drawPoster(core, *format, bytes)) return failure;
    return replaceWith(core.files(), target, bytes);
}

std::optional<QString> printPoster(const Championship& core, QPrinter& printer) {
    if (!printer.outputFileName().isEmpty()) return printToFile(core, printer);
    QPainter painter;
    if (!painter.begin(&printer)) return QStringLiteral("the printer could not be started");
    // The painter's origin is the corner of the printable area.
    const QSize area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    paintPoster(painter, QRectF(QPointF(), area), core);
    if (!painter.end()) return QStringLiteral("the printer did not take the page");
    return std::nullopt;
}

}  // namespace vexo::view
