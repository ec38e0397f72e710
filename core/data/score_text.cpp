// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/score_text.h"

namespace vexo {

NumericValue::NumericValue(bool negative, std::string digits) {
    const std::size_t first = digits.find_first_not_of('0');
    digits_ = first == std::string::npos ? std::string() : digits.substr(first);
    negative_ = negative && !digits_.empty();
}

std::strong_ordering operator<=>(const NumericValue& a, const NumericValue& b) {
    if (a.negative_ != b.negative_) return b.negative_ <=> a.negative_;
    // Without leading zeros, the longer run of digits is the larger number.
    std::strong_ordering magnitude = a.digits_.size() <=> b.digits_.size();
    if (magnitude == 0) magnitude = a.digits_.compare(b.digits_) <=> 0;
    return a.negative_ ? 0 <=> magnitude : magnitude;
}

NumericValue readNumber(std::string_view text) {
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    };
    skipBlanks();
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::string digits;
    for (;;) {
        skipBlanks();
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') break;
        digits += text[pos];
        ++pos;
    }
    return NumericValue(negative, std::move(digits));
}

}  // namespace vexo
