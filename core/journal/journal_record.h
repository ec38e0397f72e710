// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The journal's bytes: its header and its records, written and read back (the form is told in
// journal.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/stage.h"

namespace vexo {

inline constexpr std::string_view kJournalHeader = "vexo2000 journal 1\n";

struct JournalRecord {
    // 'T' typed, 'L' loaded; of an order of level teams: 'O' set by the fan, 'R' read from its file
    char kind;
    std::int64_t time;
    StageId stage;
    int box;
    std::string text;
};

std::string formatRecord(const JournalRecord& record);

// What a journal's bytes hold: the records of its longest valid prefix.
struct ParsedJournal {
    enum class End {
        Whole,         // every byte belongs to a valid record (or the bytes are empty)
        Damaged,       // a record is cut short or damaged at validBytes
        NewerRecord,   // a well-formed record of a kind this version does not know at validBytes
        NewerVersion,  // the header of a later version: nothing was read
        Foreign,       // no journal's header: nothing was read
    };
    std::vector<JournalRecord> records;
    std::size_t validBytes = 0;
    End end = End::Whole;
};

// Whether a record of this kind holds an order of level teams.
constexpr bool isOrderKind(char kind) {
    return kind == 'O' || kind == 'R';
}

// boxCounts: the championship's stages, each by its count of boxes. A record of a stage beyond
// them, or of a box beyond its stage's, is damaged: it was never written by this championship.
// An order's record stands one box past its stage's last (a group's order), or at box 0 of the
// stage one past the last (the best thirds' order, "+" in the file).
ParsedJournal parseJournal(std::string_view bytes, const std::vector<int>& boxCounts);

// zlib's CRC-32, continued from crc (0 to begin).
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace vexo
