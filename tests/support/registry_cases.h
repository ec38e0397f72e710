// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/info/registry.h"

namespace vexo::test {

// What GetKeyValue makes of each kind of stored value. The same table runs against the
// in-memory registry everywhere and against the real registry on Windows.
struct KeyValueCase {
    const char* name;
    bool keyPresent;
    bool valuePresent;
    std::uint32_t type;
    std::string data;
    // Expected: the result, the text in KeyVal (passed in as "before"), or the size-0 error.
    bool found;
    std::string keyVal;
    bool emptyError = false;

    friend void PrintTo(const KeyValueCase& c, std::ostream* os) { *os << c.name; }
};

inline const std::vector<KeyValueCase>& keyValueCases() {
    using namespace std::string_literals;
    static const std::vector<KeyValueCase> cases = {
        {"missing_key", false, false, 0, "", false, ""},
        {"missing_value", true, false, 0, "", false, ""},
        {"text_with_nul", true, true, Registry::kTextType, "c:\\x\\msinfo.exe\0"s, true,
         "c:\\x\\msinfo.exe"},
        {"text_without_nul", true, true, Registry::kTextType, "c:\\x\\msinfo.exe", true,
         "c:\\x\\msinfo.exe"},
        {"empty_text_with_nul", true, true, Registry::kTextType, "\0"s, true, ""},
        {"empty_text_of_size_0", true, true, Registry::kTextType, "", false, "before", true},
        {"number", true, true, Registry::kNumberType, "\x04\x03\x02\x01", true, "&h01020304"},
        {"number_ending_in_zero_byte", true, true, Registry::kNumberType, "\x05\0\0\0"s, true,
         "&h000005"},
        {"binary_leaves_the_text", true, true, 3, "ab", true, "before"},
        {"expandable_text_leaves_the_text", true, true, 2, "x\0"s, true, "before"},
        {"longer_than_the_buffer", true, true, Registry::kTextType, std::string(1500, 'a'), false,
         ""},
    };
    return cases;
}

inline constexpr const char* kCaseKey = "SOFTWARE\\Vexo2000 Test";
inline constexpr const char* kCaseValue = "Value";

}  // namespace vexo::test
