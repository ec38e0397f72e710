// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/poster/png_writer.h"

#include <png.h>
#include <zlib.h>

#include <QtGlobal>

namespace vexo::view {

namespace {

struct Output {
    QByteArray* png;
    char reason[200];
};

void append(png_structp png, png_bytep data, std::size_t size) {
    auto* out = static_cast<Output*>(png_get_io_ptr(png));
    out->png->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

void noFlush(png_structp) {}

[[noreturn]] void fail(png_structp png, png_const_charp message) {
    auto* out = static_cast<Output*>(png_get_error_ptr(png));
    qstrncpy(out->reason, message, sizeof out->reason);
    png_longjmp(png, 1);
}

// libpng leaves by longjmp on an error: nothing here may own what a destructor would free.
bool encode(png_structp png, png_infop info, const QImage& image, png_uint_32 dotsPerMetre) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, dotsPerMetre, dotsPerMetre, PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_set_compression_buffer_size(png, 1 << 20);
    png_write_info(png, info);
    // The rows go as the picture holds them, one 32-bit word a pixel: 0xffRRGGBB.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < image.height(); ++y) png_write_row(png, image.constScanLine(y));
    png_write_end(png, info);
    return true;
}

}  // namespace

std::optional<QString> encodePng(const QImage& source, int dotsPerInch, QByteArray& png) {
    const QImage image = source.format() == QImage::Format_RGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    if (image.isNull()) return QStringLiteral("no picture to write");
    Output out{&png, "out of memory"};
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, fail, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    if (!info) {
        png_destroy_write_struct(&writer, nullptr);
        return QString::fromLatin1(out.reason);
    }
    png_set_write_fn(writer, &out, append, noFlush);
    const auto dotsPerMetre = static_cast<png_uint_32>(dotsPerInch / 0.0254 + 0.5);
    const bool done = encode(writer, info, image, dotsPerMetre);
    png_destroy_write_struct(&writer, &info);
    if (!done) return QStringLiteral("the picture could not be encoded: %1").arg(out.reason);
    return std::nullopt;
}

}  // namespace vexo::view
