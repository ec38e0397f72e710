// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "tests/model/championship_rules.h"
#include "tests/model/step.h"

namespace vexo::model {

// A random sequence of steps, the same for the same seed: mostly score edits (single digits,
// now and then empty, invalid, multi-digit, signed, blank-padded, with line breaks or longer than
// a box holds), mixed with tab clicks, Exit, the seeding operations, stage loads and saves, Load
// All, Save All, and results files written by hand or deleted. Texts and files are ASCII.
// In a championship ranked head to head the group scores are small and often drawn, most edits go
// to one group, and now and then that group's six results are typed in a row, so that teams end
// level on points and the head-to-head criteria, and their second application, come into play. In
// one of another shape than the 2000 championship's, every group now and then gets a few small
// results and the rounds are played one after the other from their tabs, so that the best thirds
// and the later rounds get teams.
std::vector<Step> randomSequence(std::uint64_t seed, const ChampionshipRules& rules);

}  // namespace vexo::model
