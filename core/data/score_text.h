#pragma once

#include <string_view>

namespace vexo {

// A score is valid when it is exactly one of "0".."9": no blanks, no sign, no second digit.
constexpr bool isValidScore(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// The number a text starts with: blanks are skipped wherever they stand, an optional sign may
// lead, and reading stops at the first character that cannot continue the number. A text that
// does not begin with a number counts 0. Held as a double, so that any run of digits compares
// by its size and none can overflow.
double numericValue(std::string_view text);

}  // namespace vexo
