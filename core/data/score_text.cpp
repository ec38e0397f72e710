#include "core/data/score_text.h"

namespace vexo {

double numericValue(std::string_view text) {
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
    double value = 0;
    for (;;) {
        skipBlanks();
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') break;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return negative ? -value : value;
}

}  // namespace vexo
