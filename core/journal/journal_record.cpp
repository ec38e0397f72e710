// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/journal/journal_record.h"

#include <charconv>
#include <cstdio>

#include <zlib.h>

#include "core/data/utf8.h"

namespace vexo {

namespace {

// The 2000 championship's seven stages keep the letters of their names.
constexpr std::string_view kStageCodes = "ABCDQSFEGHIJKLMNOPRTUVWXYZabcdefghijklmnopqrstuv";
static_assert(kStageCodes.size() == kMaxStages);
constexpr std::string_view kHeaderStem = "vexo2000 journal ";
// The stage one past the championship's last: the best thirds' order.
constexpr char kThirdsCode = '+';
// A record's first line is far shorter: five numbers and two letters.
constexpr std::size_t kMaxRecordLine = 64;

// The first line up to the checksum: kind, time, stage, box and length, each followed by a blank.
std::string recordStem(char kind, std::int64_t time, char stage, int box, std::size_t length) {
    return std::string(1, kind) + ' ' + std::to_string(time) + ' ' + stage + ' ' +
           std::to_string(box) + ' ' + std::to_string(length) + ' ';
}

std::string hex8(std::uint32_t value) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value));
    return digits;
}

// A plain decimal without sign or leading zeros.
template <typename Number>
bool parseNumber(std::string_view field, Number& value) {
    if (field.empty() || (field.size() > 1 && field[0] == '0')) return false;
    for (const char c : field) {
        if (c < '0' || c > '9') return false;
    }
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

std::vector<std::string_view> splitBlanks(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const std::size_t blank = line.find(' ', from);
        fields.push_back(line.substr(from, blank - from));
        if (blank == std::string_view::npos) return fields;
        from = blank + 1;
    }
}

enum class Parse { Ok, Damaged, Newer };

// Reads the record at the start of bytes; used: its size.
Parse parseRecord(std::string_view bytes, const std::vector<int>& boxCounts, JournalRecord& record,
                  std::size_t& used) {
    const std::size_t lineEnd = bytes.substr(0, kMaxRecordLine).find('\n');
    if (lineEnd == std::string_view::npos) return Parse::Damaged;
    const std::vector<std::string_view> fields = splitBlanks(bytes.substr(0, lineEnd));
    if (fields.size() != 6 || fields[0].size() != 1 || fields[2].size() != 1) return Parse::Damaged;
    const char kind = fields[0][0];
    const bool thirds = fields[2][0] == kThirdsCode;
    const std::size_t stage = thirds ? boxCounts.size() : kStageCodes.find(fields[2][0]);
    std::size_t length = 0;
    if (kind < 'A' || kind > 'Z' || (stage >= boxCounts.size() && !thirds) ||
        !parseNumber(fields[1], record.time) || !parseNumber(fields[3], record.box) ||
        !parseNumber(fields[4], length) || length > kMaxBoxBytes || fields[5].size() != 8)
        return Parse::Damaged;
    // Scores stand in their stage's boxes, an order one past them.
    const int orderBox = thirds ? 0 : boxCounts[stage];
    if (isOrderKind(kind) ? record.box != orderBox : record.box >= orderBox) return Parse::Damaged;
    const std::size_t textStart = lineEnd + 1;
    if (bytes.size() < textStart + length + 1 || bytes[textStart + length] != '\n')
        return Parse::Damaged;
    const std::string_view text = bytes.substr(textStart, length);
    const std::string_view stem = bytes.substr(0, lineEnd - 8);
    if (hex8(crc32(text, crc32(stem))) != fields[5]) return Parse::Damaged;
    if (kind != 'T' && kind != 'L' && !isOrderKind(kind)) return Parse::Newer;
    // What a box cannot hold was never typed into one; an order is names, one a line.
    if (isOrderKind(kind) ? sanitizeUtf8(text) != text : fitToBox(std::string(text)) != text)
        return Parse::Damaged;
    record.kind = kind;
    record.stage = stageAtIndex(stage);
    record.text = text;
    used = textStart + length + 1;
    return Parse::Ok;
}

}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    return static_cast<std::uint32_t>(
        ::crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string formatRecord(const JournalRecord& record) {
    // Only the best thirds' order stands at a box 0.
    const char code = isOrderKind(record.kind) && record.box == 0
                          ? kThirdsCode
                          : kStageCodes[static_cast<std::size_t>(indexOf(record.stage))];
    const std::string stem =
        recordStem(record.kind, record.time, code, record.box, record.text.size());
    return stem + hex8(crc32(record.text, crc32(stem))) + '\n' + record.text + '\n';
}

ParsedJournal parseJournal(std::string_view bytes, const std::vector<int>& boxCounts) {
    ParsedJournal parsed;
    if (bytes.empty()) return parsed;
    if (bytes.substr(0, kJournalHeader.size()) != kJournalHeader) {
        // Only a whole header line can tell a later version from a torn or foreign file.
        const std::size_t lineEnd = bytes.find('\n');
        const std::string_view line = bytes.substr(0, lineEnd);
        unsigned version = 0;
        const bool later = lineEnd != std::string_view::npos &&
                           line.substr(0, kHeaderStem.size()) == kHeaderStem &&
                           parseNumber(line.substr(kHeaderStem.size()), version) && version > 1;
        const bool torn =
            bytes.size() < kJournalHeader.size() && kJournalHeader.substr(0, bytes.size()) == bytes;
        parsed.end = later  ? ParsedJournal::End::NewerVersion
                     : torn ? ParsedJournal::End::Damaged
                            : ParsedJournal::End::Foreign;
        return parsed;
    }
    std::size_t at = kJournalHeader.size();
    parsed.validBytes = at;
    while (at < bytes.size()) {
        JournalRecord record{};
        std::size_t used = 0;
        const Parse result = parseRecord(bytes.substr(at), boxCounts, record, used);
        if (result != Parse::Ok) {
            parsed.end = result == Parse::Newer ? ParsedJournal::End::NewerRecord
                                                : ParsedJournal::End::Damaged;
            return parsed;
        }
        parsed.records.push_back(std::move(record));
        at += used;
        parsed.validBytes = at;
    }
    return parsed;
}

}  // namespace vexo
