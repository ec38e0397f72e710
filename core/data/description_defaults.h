// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/data/description.h"

// What a description may leave out: the texts every shipped championship gives alike, made from
// the group's letter, the round's size and what feeds it, and where a slot's team comes from.
// The reader fills them in where the file gives no text of its own.
namespace vexo {

StageTexts defaultGroupTexts(const std::string& letter);

// Every slot of the round takes a loser of an earlier match: a round for places, outside the
// bracket, whose winners go on nowhere.
bool fedByLosers(const RoundEntry& round);

// A round of one match between the losers of earlier matches is the match for third place; any
// other round is named after the part of the championship left: 1/8, 1/4, 1/2, the final.
bool isMatchForThirdPlace(const RoundEntry& round);

// Empty texts for a round fed by losers in more than one match: nothing names those.
StageTexts defaultRoundTexts(const RoundEntry& round);
std::string defaultRoundWindow(const RoundEntry& round);

// A group's place ("B2"), a winner by the match's number counted from the first group match
// ("49"), a loser likewise ("Пр. 61"); empty for a best third, labelled once the thirds are read.
// `firstMatchNumbers` holds, by round, the number of its first match.
std::string defaultSlotLabel(const SlotSource& source, const std::vector<GroupEntry>& groups,
                             const std::vector<int>& firstMatchNumbers);

// The best third of a column, by the groups whose thirds may take it in `thirds`: "3A/C/D".
std::string defaultThirdLabel(int rank, const std::vector<GroupEntry>& groups,
                              const ThirdsEntry& thirds);

}  // namespace vexo
