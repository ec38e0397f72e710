// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "tests/support/championship_played.h"

// The real outcome of a championship of any shape, as the published tables give it.
namespace vexo::test {

struct RoundPlayed {
    const char* id;                  // the description's round id prefix: "R16", "QF", "SF", "TP", "F"
    std::vector<const char*> slots;  // the round's slots in order: match k/2, side k%2
};
struct ChampionshipPlayedRounds {
    const char* id;
    std::vector<GroupPlayedTable> groups;   // A first, each 1st first
    std::vector<const char*> bestThirds;    // Euros: the third-placed teams that went through, best first
    std::vector<RoundPlayed> rounds;        // in the order played
    const char* champion;
};

}  // namespace vexo::test
