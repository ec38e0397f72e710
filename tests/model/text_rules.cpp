// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/text_rules.h"

namespace vexo::model {

namespace {

constexpr std::size_t kBoxBytes = 32767;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Number {
    bool negative = false;
    std::string digits;  // without leading zeros; empty for zero
};

Number readNumber(std::string_view text) {
    Number n;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) n.negative = text[i++] == '-';
    for (; i < text.size(); ++i) {
        if (isBlank(text[i])) continue;
        if (!isDigit(text[i])) break;
        if (n.digits.empty() && text[i] == '0') continue;
        n.digits += text[i];
    }
    if (n.digits.empty()) n.negative = false;
    return n;
}

int compareMagnitudes(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

bool isScore(std::string_view text) {
    return text.size() == 1 && isDigit(text[0]);
}

std::string fitted(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    if (text.size() > kBoxBytes) {
        std::size_t end = kBoxBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.resize(end);
    }
    return text;
}

int compareNumbers(std::string_view a, std::string_view b) {
    const Number x = readNumber(a);
    const Number y = readNumber(b);
    if (x.negative != y.negative) return x.negative ? -1 : 1;
    const int magnitude = compareMagnitudes(x.digits, y.digits);
    return x.negative ? -magnitude : magnitude;
}

std::vector<std::string> fileLines(const std::string& bytes, std::size_t wanted) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < bytes.size() && lines.size() < wanted) {
        const char c = bytes[i++];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
            lines.push_back(line);
            line.clear();
        } else if (line.size() < kBoxBytes) {
            line += c;
        }
    }
    if (i >= bytes.size() && lines.size() < wanted && !line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace vexo::model
