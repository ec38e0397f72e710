// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/utf8.h"

#include <cstring>

namespace vexo {

namespace {

// Length of the well-formed sequence starting at s[i], or 0.
std::size_t sequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

std::string sanitizeUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t copied = 0;  // bytes[copied, i) are well formed and wait to be copied at once
    for (std::size_t i = 0; i < bytes.size();) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            out.append(bytes.substr(copied, i - copied));
            out += "\xEF\xBF\xBD";
            copied = ++i;
        } else {
            i += length;
        }
    }
    out.append(bytes.substr(copied));
    return out;
}

std::string excerpt(std::string_view text) {
    static constexpr std::string_view kEllipsis = "…";
    const bool whole = text.size() <= kMaxExcerptBytes;
    // What is shown never takes more bytes than it stands for.
    const std::size_t room = whole ? text.size() : kMaxExcerptBytes - kEllipsis.size();
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        const std::size_t taken = length == 0 ? 1 : length;
        if (i + taken > room) break;
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool control =
            lead < 0x20 || lead == 0x7f ||
            (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0);
        if (length == 0 || control) {
            out += '?';
        } else {
            out.append(text.substr(i, length));
        }
        i += taken;
    }
    if (!whole) out.append(kEllipsis);
    return out;
}

std::string fitToBox(std::string text) {
    // memchr, not a loop of our own: boxes of 32 KB are read and set often.
    for (const char end : {'\r', '\n'}) {
        for (void* at = std::memchr(text.data(), end, text.size()); at;
             at = std::memchr(at, end, text.size() - (static_cast<char*>(at) - text.data()))) {
            *static_cast<char*>(at) = ' ';
        }
    }
    if (text.size() <= kMaxBoxBytes) return text;
    std::size_t cut = kMaxBoxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

}  // namespace vexo
