// SPDX-License-Identifier: GPL-3.0-or-later
// Each input byte picks a score-like line and its line end, so that the fuzzer spends its runs on
// files near the valid ones: digits, blanks, signs, long digit runs, lines around the cut of a
// box, characters of every UTF-8 length and bytes that are none. The files are held in memory,
// behind the file layer's seam (the disk is the other target's part), for many more runs. Each
// file goes to the 2000 championship, to 2004, whose groups are ranked head to head, and to a
// 24-team (2016: best thirds) or a 32-team one (2014: a match for third place).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/round_trip.h"

namespace {

std::string token(std::uint8_t pick) {
    static const std::array<std::string, 18> kTexts = {
        "",
        "10",
        " 5",
        "5 ",
        "-3",
        "+2",
        "x",
        "007",
        "\t1 2",
        "12345678901234567",
        "12345678901234568",
        std::string(400, '9'),
        std::string(401, '9'),
        "\xF0\x9F\x98\x80",  // a character of four bytes
        "\xD0\x93\xD0\xBE\xD0\xBB",
        "\xFF",
        "\xE2\x82",  // a character cut short
        std::string("\0", 1),
    };
    // Six bits pick the text: the ten digits, then the others, then digits again.
    const int index = pick % 64;
    if (index < 10) return std::string(1, static_cast<char>('0' + index));
    if (index >= 10 + static_cast<int>(kTexts.size())) return std::string(1, '0' + index % 10);
    return kTexts[static_cast<std::size_t>(index - 10)];
}

const char* lineEnd(std::uint8_t pick) {
    static const char* const kEnds[] = {"\r\n", "\n", "\r", ""};
    return kEnds[(pick >> 6) & 3];
}

// A line of some 32 KB, ending in a character across the cut of a box. It costs a hundred short
// lines' time, so only the first byte may ask for it.
std::string longLine(std::uint8_t pick) {
    if (pick == 0xFF) return std::string(32765, 'a') + "\xF0\x9F\x98\x80";
    return std::string(32766, '1') + "\xD0\x93";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file;
    if (size > 0 && data[0] >= 0xFE) {
        file = longLine(data[0]) + "\r\n";
        ++data;
        --size;
    }
    for (std::size_t i = 0; i < size && i < 32; ++i) file += token(data[i]) + lineEnd(data[i]);
    using vexo::fuzz::Edition;
    // A 24-team, a 32-team or a 48-team one by the input's length, so that a run costs not four
    // times as much.
    constexpr Edition kLarger[] = {Edition::Euro2016, Edition::Wc2014, Edition::Wc2026};
    const Edition larger = kLarger[size % 3];
    for (Edition e : {Edition::Euro2000, Edition::Euro2004, larger})
        vexo::fuzz::checkResultsFile(file, vexo::fuzz::Storage::Memory, e);
    return 0;
}
