// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/oracle.h"

#include <algorithm>
#include <cstdint>

#include "core/app/euro2000_names.h"

namespace vexo::fuzz {

namespace {

// The bracket and the fixtures as the rules of each championship give them, kept apart from the
// core's own tables so that a slot or a pairing changed there shows here.
struct Pairing {
    int first, second;  // the slots of the first-named and the second-named team
};
using Rows = std::array<Pairing, 6>;
struct Seats {
    int winner, runnerUp;  // the quarter-final slots of a group's first two
};
struct Rules {
    std::array<Rows, 4> fixtures;  // groups A to D
    std::array<Seats, 4> seats;
    std::array<int, 4> semiFrom;   // the quarter-final whose winner takes each semi-final slot
    std::array<int, 2> finalFrom;  // the semi-final whose winner takes each slot of the final
    bool headToHead;               // teams level on points: the matches among them rank first
    std::array<std::array<int, 4>, 4> fixedRank;  // then each slot's place in the fixed order
};

// 2000: groups A and D play their six rows in one order, groups B and C in another.
// Quarter-final I: B2 against A1, II: B1 against A2, III: C2 against D1, IV: C1 against D2.
// Semi-final 1: winner of II against winner of III; semi-final 2: I against IV.
constexpr Rows kRows2000AD = {{{0, 1}, {2, 3}, {1, 2}, {3, 0}, {2, 0}, {3, 1}}};
constexpr Rows kRows2000BC = {{{0, 1}, {2, 3}, {3, 0}, {1, 2}, {2, 0}, {3, 1}}};
constexpr Rules kRules2000 = {{kRows2000AD, kRows2000BC, kRows2000BC, kRows2000AD},
                              {{{1, 3}, {2, 0}, {6, 4}, {5, 7}}},
                              {1, 2, 0, 3},
                              {0, 1},
                              false,
                              {}};

// 2004: B and C open with slots 2 and 3, and B, C and D end with 2 against 0. Quarter-final I:
// A1 against B2, II: B1 against A2, III: C1 against D2, IV: D1 against C2. Semi-final 1: I
// against III; semi-final 2: II against IV. The fixed order takes the first slots of A, B, C
// and D, then the second ones, and so on.
constexpr Rows kRows2004A = {{{0, 1}, {2, 3}, {1, 2}, {3, 0}, {2, 0}, {3, 1}}};
constexpr Rows kRows2004BC = {{{2, 3}, {0, 1}, {1, 2}, {3, 0}, {3, 1}, {2, 0}}};
constexpr Rows kRows2004D = {{{0, 1}, {2, 3}, {1, 2}, {3, 0}, {3, 1}, {2, 0}}};
constexpr Rules kRules2004 = {{kRows2004A, kRows2004BC, kRows2004BC, kRows2004D},
                              {{{0, 3}, {2, 1}, {4, 7}, {6, 5}}},
                              {0, 2, 1, 3},
                              {0, 1},
                              true,
                              {{{0, 4, 8, 12}, {1, 5, 9, 13}, {2, 6, 10, 14}, {3, 7, 11, 15}}}};

const Rules& rulesOf(Edition edition) {
    return edition == Edition::Euro2004 ? kRules2004 : kRules2000;
}

// Decodes one code point; the number of bytes it takes, or 0 where the bytes are no character.
std::size_t decodedLength(std::string_view s, std::size_t i) {
    const auto at = [&](std::size_t k) -> std::uint32_t {
        return k < s.size() ? static_cast<unsigned char>(s[k]) : 0x100;
    };
    const std::uint32_t b0 = at(i);
    if (b0 < 0x80) return 1;
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < n; ++k) {
        const std::uint32_t b = at(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::string boxText(std::string_view raw) {
    std::string out;
    std::size_t start = 0, i = 0;  // raw[start, i) are whole characters, not yet copied
    const auto copy = [&] { out.append(raw.substr(start, i - start)); };
    while (i < raw.size()) {
        const std::size_t n = decodedLength(raw, i);
        if (out.size() + (i - start) + (n ? n : 3) > 32767) break;
        if (n) {
            i += n;
            continue;
        }
        copy();
        out += "\xEF\xBF\xBD";
        start = ++i;
    }
    copy();
    return out;
}

bool validScore(const std::string& t) {
    return t.size() == 1 && t[0] >= '0' && t[0] <= '9';
}

// Sign and digits without leading zeros; zero is ("", positive).
struct Number {
    bool negative = false;
    std::string digits;
};

Number numberOf(const std::string& text) {
    Number n;
    std::size_t i = 0;
    const auto blank = [&] { return i < text.size() && (text[i] == ' ' || text[i] == '\t'); };
    while (blank()) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) n.negative = text[i++] == '-';
    for (;; ++i) {
        while (blank()) ++i;
        if (i >= text.size() || text[i] < '0' || text[i] > '9') break;
        if (n.digits.empty() && text[i] == '0') continue;
        n.digits += text[i];
    }
    if (n.digits.empty()) n.negative = false;
    return n;
}

// -1, 0 or 1 as a is smaller, equal or larger.
int compare(const Number& a, const Number& b) {
    if (a.negative != b.negative) return a.negative ? -1 : 1;
    int c = 0;
    if (a.digits.size() != b.digits.size()) {
        c = a.digits.size() < b.digits.size() ? -1 : 1;
    } else if (a.digits != b.digits) {
        c = a.digits < b.digits ? -1 : 1;
    }
    return a.negative ? -c : c;
}

}  // namespace

std::vector<std::string> expectedLines(std::string_view bytes, std::size_t maxLines) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < maxLines && start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        lines.push_back(boxText(bytes.substr(start, end - start)));
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

const char* idOf(Edition edition) {
    switch (edition) {
        case Edition::Euro2000:
            break;
        case Edition::Euro2004:
            return "euro2004";
        case Edition::Euro2016:
            return "euro2016";
        case Edition::Wc2014:
            return "wc2014";
        case Edition::Wc2026:
            return "wc2026";
    }
    return "euro2000";
}

int seededSlot(Edition edition, StageId group, int place) {
    const Seats& seats = rulesOf(edition).seats[static_cast<std::size_t>(indexOf(group))];
    return place == 1 ? seats.winner : seats.runnerUp;
}

int sourceMatch(Edition edition, StageId stage, int slot) {
    const Rules& rules = rulesOf(edition);
    return stage == e2000::Semi ? rules.semiFrom[slot] : rules.finalFrom[slot];
}

namespace {

// The rules rank the teams; without them the places stay empty.
ExpectedGroup expected(const Rows& fixtures, const Rules* ranking, StageId group,
                       const std::vector<std::string>& lines) {
    ExpectedGroup g;
    const std::size_t paired = std::min<std::size_t>(12, lines.size() - lines.size() % 2);
    for (std::size_t b = 0; b < paired; ++b) g.boxes[b] = lines[b];
    bool played = false;
    struct Tally {
        int wins = 0, draws = 0, losses = 0, goalsFor = 0, against = 0;
    };
    std::array<Tally, 4> tally{};
    struct Result {
        int first, second, goalsFirst, goalsSecond;
    };
    std::vector<Result> results;
    for (int r = 0; r < 6; ++r) {
        const std::string& a = g.boxes[2 * r];
        const std::string& b = g.boxes[2 * r + 1];
        if (!validScore(a) || !validScore(b)) continue;
        played = true;
        g.cells[2 * r] = a + ":" + b;
        g.cells[2 * r + 1] = b + ":" + a;
        const int first = fixtures[r].first, second = fixtures[r].second;
        const int ga = a[0] - '0', gb = b[0] - '0';
        results.push_back({first, second, ga, gb});
        for (const auto& [team, own, opp] : {std::array{first, ga, gb}, {second, gb, ga}}) {
            Tally& t = tally[team];
            t.goalsFor += own;
            t.against += opp;
            (own > opp ? t.wins : own == opp ? t.draws : t.losses) += 1;
        }
    }
    const auto points = [&](int team) { return 3 * tally[team].wins + tally[team].draws; };
    // Points, goal difference and goals of a team in its matches against the teams level with
    // it on points.
    const auto amongLevel = [&](int team) {
        std::array<int, 3> f{};
        for (const Result& m : results) {
            if (points(m.first) != points(m.second) || points(m.first) != points(team)) continue;
            if (m.first != team && m.second != team) continue;
            const int own = m.first == team ? m.goalsFirst : m.goalsSecond;
            const int opp = m.first == team ? m.goalsSecond : m.goalsFirst;
            f[0] += own > opp ? 3 : own == opp ? 1 : 0;
            f[1] += own - opp;
            f[2] += own;
        }
        return f;
    };
    for (int s = 0; s < 4; ++s) {
        const Tally& t = tally[s];
        ExpectedRow& row = g.rows[s];
        row.wins = std::to_string(t.wins);
        row.draws = std::to_string(t.draws);
        row.losses = std::to_string(t.losses);
        row.goals = std::to_string(t.goalsFor) + " : " + std::to_string(t.against);
        row.points = std::to_string(3 * t.wins + t.draws);
        if (!played || !ranking) continue;
        const Rules& rules = *ranking;
        int ahead = 0;
        // Level with another by every criterion of the results: the fixed order that ranks
        // them is marked as no result's.
        bool levelBeyondResults = false;
        for (int o = 0; o < 4; ++o) {
            if (o == s) continue;
            const Tally& u = tally[o];
            const int pt = points(s), pu = points(o);
            const auto ht = amongLevel(s), hu = amongLevel(o);
            const int dt = t.goalsFor - t.against, du = u.goalsFor - u.against;
            levelBeyondResults = levelBeyondResults || (rules.headToHead && pu == pt && hu == ht &&
                                                        du == dt && u.goalsFor == t.goalsFor);
            const bool earlier =
                rules.headToHead ? rules.fixedRank[static_cast<std::size_t>(indexOf(group))][o] <
                                       rules.fixedRank[static_cast<std::size_t>(indexOf(group))][s]
                                 : o < s;
            if (pu != pt                       ? pu > pt
                : rules.headToHead && hu != ht ? hu > ht
                : du != dt                     ? du > dt
                : u.goalsFor != t.goalsFor     ? u.goalsFor > t.goalsFor
                                               : earlier)
                ++ahead;
        }
        row.place = std::to_string(ahead + 1) + (levelBeyondResults ? "*" : "");
        row.red = ahead < 2;
    }
    return g;
}

}  // namespace

ExpectedGroup expectedGroup(Edition edition, StageId group, const std::vector<std::string>& lines) {
    const Rules& rules = rulesOf(edition);
    return expected(rules.fixtures[static_cast<std::size_t>(indexOf(group))], &rules, group, lines);
}

ExpectedGroup expectedFigures(const FixtureRows& rows, const std::vector<std::string>& lines) {
    Rows fixtures{};
    for (std::size_t r = 0; r < rows.size(); ++r) fixtures[r] = {rows[r][0], rows[r][1]};
    return expected(fixtures, nullptr, e2000::GroupA, lines);
}

int expectedWinner(const std::string& score0, const std::string& score1,
                   const std::string& penalty0, const std::string& penalty1) {
    const int byScore = compare(numberOf(score0), numberOf(score1));
    const int decided = byScore ? byScore : compare(numberOf(penalty0), numberOf(penalty1));
    return decided > 0 ? 0 : decided < 0 ? 1 : -1;
}

}  // namespace vexo::fuzz
