#include "data/score_text.h"

namespace vexo {

std::int32_t numericValue(std::string_view text) {
    constexpr std::int32_t kCeiling = 1'000'000'000;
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
    std::int32_t value = 0;
    for (;;) {
        skipBlanks();
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') break;
        if (value < kCeiling) value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (value > kCeiling) value = kCeiling;
    return negative ? -value : value;
}

}  // namespace vexo
