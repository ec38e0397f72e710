// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/description.h"
#include "core/data/stage.h"
#include "tests/model/program_state.h"

// The facts of the championship the model follows, taken from its description as plain data:
// who plays in each group and in which fixture order, where each knockout slot's team comes
// from, and what ranks a group and the third-placed teams. Nothing here comes from the core's
// tables, its ranking or its seeding, so that the model stays a second account of the rules.
namespace vexo::model {

struct GroupRules {
    std::array<TeamSlot, 4> teams;          // by slot, as the group lists them
    std::array<int, 6> first{}, second{};   // slots of the first- and second-named team of a row
    std::array<int, 4> fixedPlace{};        // each slot's place in the fixed order (0 first)
    std::array<int, 4> thirdsFixedPlace{};  // the same in the thirds' own fixed order

    // The cross-table cell that holds slot's result against opponent: lebA(row), 2*row, from the
    // first-named team's side, lebB(row), 2*row+1, from the other's; -1 for a slot against itself.
    int cellOf(int slot, int opponent) const;
};

// Where a knockout slot's team comes from.
struct SlotFrom {
    enum class Kind : std::uint8_t { GroupPlace, BestThird, Winner, Loser } kind;
    int from;   // the group or the round; unused for a third
    int which;  // the place (1 first), the column of the thirds (1 first) or the match
};

// One row of the combination table: the groups whose thirds go through, sorted, and by column
// the group whose third plays there.
struct ThirdsRow {
    std::vector<int> groups;
    std::vector<int> columns;
};

struct ChampionshipRules {
    std::string id;
    std::vector<GroupRules> groups;
    std::vector<std::vector<SlotFrom>> rounds;  // slot k of a round is slot k % 2 of match k / 2
    std::vector<std::string> stageNames;        // "GroupA" ..., then the rounds
    std::vector<std::string> fileNames;         // by stage
    std::vector<Criterion> tieBreak;
    bool ranksHeadToHead = false;  // the tie-break list holds a head-to-head criterion
    std::vector<Criterion> thirdsTieBreak;
    std::vector<ThirdsRow> thirdsRows;  // empty: no third goes through
    // The stages are numbered like the 2000 championship's, so that cases name them so.
    bool shapeOf2000 = false;

    int stageCount() const { return static_cast<int>(stageNames.size()); }
    int groupCount() const { return static_cast<int>(groups.size()); }
    int roundCount() const { return static_cast<int>(rounds.size()); }
    bool isGroup(StageId stage) const { return indexOf(stage) < groupCount(); }
    int roundOf(StageId stage) const { return indexOf(stage) - groupCount(); }
    StageId roundStage(int round) const { return stageAtIndex(groupCount() + round); }
    int matchesOf(int round) const { return static_cast<int>(rounds[round].size()) / 2; }
    // One line of the results file per score box.
    int lineCount(StageId stage) const {
        return isGroup(stage) ? 12 : 4 * matchesOf(roundOf(stage));
    }
    const std::string& nameOf(StageId stage) const { return stageNames[indexOf(stage)]; }
    const std::string& fileName(StageId stage) const { return fileNames[indexOf(stage)]; }
};

// A championship the program ships ("euro2000"), read once from its description; one the
// build does not carry, or whose description does not read, ends the program with its reason.
const ChampionshipRules& shippedRules(const std::string& id);

// The places 1 to 4 of a group's slots by the championship's tie-break list. The figures of all
// matches are those the standing labels show; the matches among level teams are read from the
// cross table. level: the slots still level with another when the fixed order is reached, which
// the results alone cannot place, unless the fan's order (names, one a line) names exactly
// those teams: it then ranks them in the fixed order's place.
std::array<int, 4> rankedPlaces(const GroupWindow& window, const GroupRules& group,
                                const std::vector<Criterion>& tieBreak, const std::string& fanOrder,
                                std::array<bool, 4>& level);

// A place label's place, without the sign beside a place the results cannot decide.
std::string placeNumber(const std::string& label);

// The groups whose third-placed team is level with another group's by every criterion before
// the thirds' fixed order; none where the list has no fixed order or a group has no places.
std::vector<int> levelThirds(const std::vector<const GroupWindow*>& groups,
                             const ChampionshipRules& rules);

// By column of the slots of the best thirds, the group whose third-placed team plays there:
// every group's third ranked against the others by the thirds' criteria, and the row of the
// combination table of the groups of the best of them. Empty while a group has no places.
std::vector<int> thirdsColumns(const std::vector<const GroupWindow*>& groups,
                               const ChampionshipRules& rules);

}  // namespace vexo::model
