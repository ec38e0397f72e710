// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/stage.h"

// A second, deliberately plain account of what a load into a fresh program shows, written from
// the rules and not from the core's code: the fuzz targets hold the core against it.
namespace vexo::fuzz {

// The championships the runs follow. The oracle ranks and seeds two from tables of its own: 2000,
// ranked by points, goal difference, goals and slot, and 2004, ranked head to head among the
// teams level on points. Of a 24-team (2016), a 32-team (2014) and a 48-team (2026) one it knows
// the figures a group's results give, from the fixture rows it is handed; their places and slots
// are the model's part.
enum class Edition : std::uint8_t { Euro2000, Euro2004, Euro2016, Wc2014, Wc2026 };
inline constexpr bool ranksAndSeeds(Edition edition) {
    return edition == Edition::Euro2000 || edition == Edition::Euro2004;
}
// Its id, as the program ships it: "euro2000".
const char* idOf(Edition edition);

// The box texts a results file gives: its first maxLines lines (CR LF, LF or a lone CR end a
// line), each made valid UTF-8 and cut between characters to 32767 bytes.
std::vector<std::string> expectedLines(std::string_view bytes, std::size_t maxLines);

struct ExpectedRow {
    std::string wins, draws, losses, goals, points, place;
    bool red = false;
};

struct ExpectedGroup {
    std::array<std::string, 12> boxes;
    std::array<std::string, 12> cells;
    std::array<ExpectedRow, 4> rows;
};

// A fresh group window after loading these box texts (complete pairs only).
ExpectedGroup expectedGroup(Edition edition, StageId group, const std::vector<std::string>& lines);

// The same without places (left empty), for a group whose rows pair these slots, the first-named
// team first.
using FixtureRows = std::array<std::array<int, 2>, 6>;
ExpectedGroup expectedFigures(const FixtureRows& rows, const std::vector<std::string>& lines);

// The quarter-final slot that takes the team a group places "1" or "2" (place 1 or 2).
int seededSlot(Edition edition, StageId group, int place);

// The match of the stage before whose winner takes slot k of the semi-finals or the final.
int sourceMatch(Edition edition, StageId stage, int slot);

// The slot of match m (0 or 1) that wins with these four box texts, or -1.
int expectedWinner(const std::string& score0, const std::string& score1,
                   const std::string& penalty0, const std::string& penalty1);

}  // namespace vexo::fuzz
