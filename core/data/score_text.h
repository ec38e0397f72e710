// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// A score is valid when it is exactly one of "0".."9": no blanks, no sign, no second digit.
constexpr bool isValidScore(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// The goals a valid score stands for; none for any other text.
constexpr std::optional<int> scoreValue(std::string_view text) {
    if (!isValidScore(text)) return std::nullopt;
    return text[0] - '0';
}

// The number a text starts with, exactly: its sign and its digits without leading zeros, so
// that numbers of any length compare by their size. Zero has no digits and no sign.
class NumericValue {
public:
    NumericValue() = default;
    NumericValue(bool negative, std::string digits);

    bool negative() const { return negative_; }
    const std::string& digits() const { return digits_; }

    friend std::strong_ordering operator<=>(const NumericValue& a, const NumericValue& b);
    friend bool operator==(const NumericValue&, const NumericValue&) = default;

private:
    bool negative_ = false;
    std::string digits_;
};

// Reads a text as a decimal number: blanks are skipped wherever they stand, an optional sign may
// lead, and reading stops at the first character that cannot continue the number. A text that
// does not begin with a number counts 0.
NumericValue readNumber(std::string_view text);

}  // namespace vexo
