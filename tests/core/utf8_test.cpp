// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/utf8.h"

#include <gtest/gtest.h>

#include <ostream>

#include "core/data/results_file.h"
#include "tests/support/temp_folder.h"

namespace vexo {
namespace {

using Lines = std::vector<std::string>;

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD

std::string bad(int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += kBad;
    return out;
}

// Each byte outside a well-formed sequence becomes one U+FFFD; the bytes of a well-formed
// sequence stay as they are.
struct Utf8Case {
    const char* name;
    std::string bytes;
    std::string loaded;

    friend void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }
};

const Utf8Case kCases[] = {
    {"ascii", "7", "7"},
    {"two_bytes", "\xD0\x96", "\xD0\x96"},
    {"three_bytes", "\xE2\x82\xAC", "\xE2\x82\xAC"},
    {"four_bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"the_replacement_character_itself", kBad, kBad},
    {"lowest_of_three_bytes_U0800", "\xE0\xA0\x80", "\xE0\xA0\x80"},
    {"lowest_of_four_bytes_U10000", "\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},
    {"highest_code_point_U10FFFF", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    {"one_above_the_highest", "\xF4\x90\x80\x80", bad(4)},
    {"lead_byte_beyond_F4", "\xF5\x80\x80\x80", bad(4)},
    {"just_below_the_surrogates_UD7FF", "\xED\x9F\xBF", "\xED\x9F\xBF"},
    {"first_surrogate_UD800", "\xED\xA0\x80", bad(3)},
    {"last_surrogate_UDFFF", "\xED\xBF\xBF", bad(3)},
    {"surrogate_pair_encoded_apart", "\xED\xA0\xBD\xED\xB8\x80", bad(6)},
    {"just_above_the_surrogates_UE000", "\xEE\x80\x80", "\xEE\x80\x80"},
    {"overlong_slash_in_two_bytes", "\xC0\xAF", bad(2)},
    {"overlong_U007F_in_two_bytes", "\xC1\xBF", bad(2)},
    {"overlong_slash_in_three_bytes", "\xE0\x80\xAF", bad(3)},
    {"overlong_U07FF_in_three_bytes", "\xE0\x9F\xBF", bad(3)},
    {"overlong_UFFFF_in_four_bytes", "\xF0\x8F\xBF\xBF", bad(4)},
    {"lone_continuation_byte",
     "1\x80"
     "2",
     "1" + bad(1) + "2"},
    {"continuation_bytes_after_a_whole_character", "\xD0\x96\xBF\xBF", "\xD0\x96" + bad(2)},
    {"FE_and_FF",
     "\xFE"
     "5\xFF",
     bad(1) + "5" + bad(1)},
    {"two_bytes_cut_in_the_middle",
     "1\xD0"
     "2",
     "1" + bad(1) + "2"},
    {"three_bytes_cut_in_the_middle",
     "1\xE2\x82"
     "2",
     "1" + bad(2) + "2"},
    {"four_bytes_cut_in_the_middle",
     "\xF0\x9F\x98"
     "a",
     bad(3) + "a"},
    {"two_bytes_cut_at_the_end", "3\xD0", "3" + bad(1)},
    {"three_bytes_cut_at_the_end", "3\xE2\x82", "3" + bad(2)},
    {"four_bytes_cut_at_the_end", "3\xF0\x9F\x98", "3" + bad(3)},
};

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, SanitizingGivesWhatTheBoxHolds) {
    EXPECT_EQ(sanitizeUtf8(GetParam().bytes), GetParam().loaded);
}

// A load gives the same, as a line followed by another and as a last line without its end: a
// broken sequence never takes the line end or the next line with it.
TEST_P(Utf8Test, ALoadedLineGivesTheSame) {
    const Utf8Case& c = GetParam();
    test::TempFolder dir;
    dir.write("f.txt", c.bytes + "\r\n5\r\n");
    EXPECT_EQ(readResultLines(systemFileSystem(), dir.file("f.txt"), 4), (Lines{c.loaded, "5"}));
    dir.write("f.txt", "5\n" + c.bytes);
    EXPECT_EQ(readResultLines(systemFileSystem(), dir.file("f.txt"), 4), (Lines{"5", c.loaded}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexo
