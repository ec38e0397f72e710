// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's bytes: any text a box holds comes back, and a journal cut or damaged anywhere
// gives back the records before the damage, never one that was not written.
#include "core/journal/journal_record.h"

#include <gtest/gtest.h>

#include <set>

#include "core/app/euro2000_names.h"
#include "core/data/tournament.h"
#include "core/data/utf8.h"
#include "core/journal/journal.h"

namespace vexo {
namespace {

std::vector<JournalRecord> sample() {
    return {{'T', 960662730, e2000::GroupA, 0, "1"},
            {'L', 0, e2000::Final, 3, ""},
            {'T', 960662799, e2000::Quarter, 15, "2 \t\x01"}};
}

std::string bytesOf(const std::vector<JournalRecord>& records) {
    std::string bytes(kJournalHeader);
    for (const JournalRecord& r : records) bytes += formatRecord(r);
    return bytes;
}

void expectSame(const JournalRecord& a, const JournalRecord& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.stage, b.stage);
    EXPECT_EQ(a.box, b.box);
    EXPECT_EQ(a.text, b.text);
}

// The records parsed are exactly the first `count` of those written.
void expectPrefix(const ParsedJournal& parsed, const std::vector<JournalRecord>& written,
                  std::size_t count) {
    ASSERT_EQ(parsed.records.size(), count);
    for (std::size_t i = 0; i < count; ++i) expectSame(parsed.records[i], written[i]);
}

TEST(JournalRecord, AnyTextABoxHoldsComesBack) {
    const std::string longest = fitToBox(std::string(kMaxBoxBytes + 10, '7'));
    const std::vector<std::string> texts = {
        "",
        " ",
        "   3  ",
        "\x01\x02\x7f\t\x1b",
        sanitizeUtf8("\xff\xfe 2"),  // U+FFFD
        "\xff\xfe\xc0 2",            // bytes no UTF-8 reader gave a box
        "\xd0\x93\xd0\xb5\xd1\x80",  // Cyrillic
        fitToBox("1\r\n2\n3\r"),     // breaks become blanks in a box
        "vexo2000 journal 1",
        "T 1 A 0 1 00000000",
        longest,
        fitToBox(std::string(kMaxBoxBytes - 1, 'x') + "\xd0\x93"),  // cut before a character
    };
    std::vector<JournalRecord> records;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(fitToBox(texts[i]), texts[i]) << i << ": not a box's text";
        records.push_back({i % 2 ? 'L' : 'T', static_cast<std::int64_t>(i) * 1000003,
                           euro2000().stageIds()[i % euro2000().stageIds().size()],
                           static_cast<int>(i % 4), texts[i]});  // every stage has 4 boxes
    }
    const ParsedJournal parsed = parseJournal(bytesOf(records), boxCountsOf(euro2000()));
    EXPECT_EQ(parsed.end, ParsedJournal::End::Whole);
    expectPrefix(parsed, records, records.size());
}

TEST(JournalRecord, CutAtAnyByteKeepsTheWholeRecordsBeforeTheCut) {
    const std::vector<JournalRecord> records = sample();
    const std::string bytes = bytesOf(records);
    std::vector<std::size_t> ends = {kJournalHeader.size()};
    for (const JournalRecord& r : records) ends.push_back(ends.back() + formatRecord(r).size());
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        const ParsedJournal parsed =
            parseJournal(std::string_view(bytes).substr(0, cut), boxCountsOf(euro2000()));
        std::size_t whole = 0;
        while (whole < records.size() && ends[whole + 1] <= cut) ++whole;
        expectPrefix(parsed, records, whole);
        const bool atBoundary = cut == 0 || std::count(ends.begin(), ends.end(), cut) > 0;
        EXPECT_EQ(parsed.end == ParsedJournal::End::Whole, atBoundary);
        EXPECT_NE(parsed.end, ParsedJournal::End::Foreign) << "a torn header is damage";
    }
}

TEST(JournalRecord, AFlippedByteEndsTheJournalBeforeItsRecord) {
    const std::vector<JournalRecord> records = sample();
    const std::string bytes = bytesOf(records);
    std::size_t start = kJournalHeader.size();
    for (std::size_t r = 0; r < records.size(); ++r) {
        const std::size_t size = formatRecord(records[r]).size();
        for (std::size_t at = start; at < start + size; ++at) {
            for (const unsigned char flip : {0x01, 0x20, 0x80}) {
                SCOPED_TRACE(testing::Message() << "record " << r << ", byte " << at);
                std::string damaged = bytes;
                damaged[at] = static_cast<char>(damaged[at] ^ flip);
                const ParsedJournal parsed = parseJournal(damaged, boxCountsOf(euro2000()));
                expectPrefix(parsed, records, r);
                EXPECT_EQ(parsed.validBytes, start);
            }
        }
        start += size;
    }
}

TEST(JournalRecord, WhatThisVersionDoesNotKnowIsToldApart) {
    struct Case {
        std::string bytes;
        ParsedJournal::End end;
        std::size_t records;
    };
    const std::string first = formatRecord(sample()[0]);
    JournalRecord later = sample()[1];
    later.kind = 'X';
    JournalRecord beyond = sample()[0];
    beyond.box = 12;  // group A has 12
    JournalRecord lastBox = sample()[0];
    lastBox.box = 11;
    JournalRecord notABoxText = sample()[0];
    notABoxText.text = "1\n2";
    const std::string header(kJournalHeader);
    const Case cases[] = {
        {"", ParsedJournal::End::Whole, 0},
        {header, ParsedJournal::End::Whole, 0},
        {"vexo2000 journal 2\n" + first, ParsedJournal::End::NewerVersion, 0},
        {"vexo2000 journal 10\n", ParsedJournal::End::NewerVersion, 0},
        {"vexo2000 journal 01\n", ParsedJournal::End::Foreign, 0},
        {"1\r\n2\r\n", ParsedJournal::End::Foreign, 0},
        {header + first + formatRecord(later) + first, ParsedJournal::End::NewerRecord, 1},
        {header + first + formatRecord(lastBox) + formatRecord(beyond) + first,
         ParsedJournal::End::Damaged, 2},
        {header + formatRecord(notABoxText), ParsedJournal::End::Damaged, 0},
        {header + "T 01 A 0 1 " + first.substr(first.find('\n') - 8), ParsedJournal::End::Damaged,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const ParsedJournal parsed = parseJournal(c.bytes, boxCountsOf(euro2000()));
        EXPECT_EQ(parsed.end, c.end);
        EXPECT_EQ(parsed.records.size(), c.records);
    }
}

// A championship of more stages writes them with letters of their own after ABCDQSF; a journal
// read for fewer stages ends at the first record of a stage beyond them.
TEST(JournalRecord, EveryStageHasALetterOfItsOwn) {
    constexpr int kStages = 13;  // a World Cup: eight groups and five rounds
    std::vector<JournalRecord> records;
    std::string letters;
    for (int i = 0; i < kStages; ++i) {
        records.push_back({'T', 5, stageAtIndex(i), i, std::to_string(i)});
        letters += formatRecord(records.back())[4];  // after "T 5 "
    }
    EXPECT_EQ(letters.substr(0, 7), "ABCDQSF");
    EXPECT_EQ(std::set<char>(letters.begin(), letters.end()).size(), letters.size());
    const ParsedJournal parsed = parseJournal(bytesOf(records), std::vector<int>(kStages, 16));
    EXPECT_EQ(parsed.end, ParsedJournal::End::Whole);
    ASSERT_EQ(parsed.records.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(parsed.records[i].stage, records[i].stage);
        EXPECT_EQ(parsed.records[i].text, records[i].text);
    }
    const ParsedJournal fewer = parseJournal(bytesOf(records), std::vector<int>(7, 16));
    EXPECT_EQ(fewer.end, ParsedJournal::End::Damaged);
    EXPECT_EQ(fewer.records.size(), 7U);
}

TEST(JournalRecord, ChecksumIsZlibsCrc32) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32("56789", crc32("1234")), 0xCBF43926u);
}

}  // namespace
}  // namespace vexo

namespace vexo {
namespace {

// An order of level teams: names on lines of their own, one box past its group's scores, the
// best thirds' at box 0 of the stage "+" past the last; nowhere else.
TEST(JournalRecord, OrdersOfLevelTeamsComeBack) {
    const std::vector<int> counts = boxCountsOf(euro2000());
    const StageId thirds = thirdsOrderStage(euro2000());
    const std::vector<JournalRecord> records = {
        {'O', 7, e2000::GroupB, 12, "\xd0\x90\n\xd0\x91"},
        {'R', 8, thirds, 0, "a\nb\nc"},
        {'T', 9, e2000::GroupB, 11, "1"},
    };
    const std::string bytes = bytesOf(records);
    EXPECT_NE(bytes.find("O 7 B 12 "), std::string::npos);
    EXPECT_NE(bytes.find("R 8 + 0 "), std::string::npos);
    const ParsedJournal parsed = parseJournal(bytes, counts);
    EXPECT_EQ(parsed.end, ParsedJournal::End::Whole);
    expectPrefix(parsed, records, records.size());

    const std::vector<std::vector<JournalRecord>> damaged = {
        {{'O', 1, e2000::GroupB, 11, "a"}},     // among the scores
        {{'T', 1, e2000::GroupB, 12, "1"}},     // a score past them
        {{'O', 1, e2000::GroupB, 12, "\xff"}},  // not UTF-8
    };
    for (const auto& bad : damaged) {
        const ParsedJournal refused = parseJournal(bytesOf(bad), counts);
        EXPECT_EQ(refused.end, ParsedJournal::End::Damaged) << bad[0].kind << bad[0].box;
        EXPECT_TRUE(refused.records.empty());
    }
}

}  // namespace
}  // namespace vexo
