// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/png_writer.h"

#include <zlib.h>

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <thread>
#include <vector>

namespace vexo::view {

namespace {

constexpr int kBands = 8;

void appendBigEndian(QByteArray& out, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

QByteArray chunk(const char* type, const QByteArray& data) {
    QByteArray out;
    appendBigEndian(out, static_cast<quint32>(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    out.append(body);
    appendBigEndian(out, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                    static_cast<uInt>(body.size()))));
    return out;
}

// One band of rows as raw deflate data. Every band but the last ends on a full flush, so the
// bands follow one another as one stream.
struct Band {
    int firstRow = 0, endRow = 0;
    bool last = false;
    QByteArray deflated;
    uLong adler = 0;
    uLong length = 0;
    bool ok = false;
};

void compressBand(const QImage& image, Band& band) {
    const int width = image.width();
    std::vector<Bytef> row(static_cast<std::size_t>(1 + 3 * width));
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.adler = adler32(0, nullptr, 0);
    std::vector<Bytef> buffer(1 << 16);
    bool ok = true;
    for (int y = band.firstRow; y < band.endRow && ok; ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        row[0] = 0;  // no filter
        for (int x = 0; x < width; ++x) {
            row[1 + 3 * x] = static_cast<Bytef>(qRed(pixels[x]));
            row[2 + 3 * x] = static_cast<Bytef>(qGreen(pixels[x]));
            row[3 + 3 * x] = static_cast<Bytef>(qBlue(pixels[x]));
        }
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
        band.length += row.size();
        const bool lastRow = y + 1 == band.endRow;
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        const int flush = !lastRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_FULL_FLUSH;
        do {
            z.next_out = buffer.data();
            z.avail_out = static_cast<uInt>(buffer.size());
            const int result = deflate(&z, flush);
            if (result == Z_STREAM_ERROR) ok = false;
            band.deflated.append(reinterpret_cast<const char*>(buffer.data()),
                                 static_cast<qsizetype>(buffer.size() - z.avail_out));
        } while (ok && z.avail_out == 0);
    }
    deflateEnd(&z);
    band.ok = ok;
}

}  // namespace

std::optional<QString> writeFastPng(const QImage& source, int dotsPerInch, QIODevice& out) {
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return QStringLiteral("no picture to write");
    const int bands = std::min(kBands, image.height());
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    for (int b = 0; b < bands; ++b) {
        parts[b].firstRow = image.height() * b / bands;
        parts[b].endRow = image.height() * (b + 1) / bands;
        parts[b].last = b + 1 == bands;
    }
    {
        std::vector<std::jthread> workers;
        for (Band& band : parts)
            workers.emplace_back([&image, &band] { compressBand(image, band); });
    }

    QByteArray idat("\x78\x01", 2);  // zlib header: deflate, 32 KiB window, fastest
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : parts) {
        if (!band.ok) return QStringLiteral("the picture could not be compressed");
        idat.append(band.deflated);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    }
    appendBigEndian(idat, static_cast<quint32>(adler));

    QByteArray header;
    appendBigEndian(header, static_cast<quint32>(image.width()));
    appendBigEndian(header, static_cast<quint32>(image.height()));
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace
    QByteArray physical;
    const auto dotsPerMetre = static_cast<quint32>(dotsPerInch / 0.0254 + 0.5);
    appendBigEndian(physical, dotsPerMetre);
    appendBigEndian(physical, dotsPerMetre);
    physical.append('\x01');  // per metre

    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
                           chunk("pHYs", physical) + chunk("IDAT", idat) +
                           chunk("IEND", QByteArray());
    if (out.write(png) != png.size()) return out.errorString();
    return std::nullopt;
}

}  // namespace vexo::view
