// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/stage.h"

// The order the fan gives to teams the results cannot separate (those still level when the
// championship's fixed order would rank them: fair play, disciplinary points, coefficients,
// lots), and its file: one team name a line, UTF-8.
namespace vexo {

// Whose level teams an order ranks: a group's, or the third-placed teams' across the groups.
struct LevelSet {
    bool thirds = false;
    StageId group;  // of a group's teams only

    static LevelSet ofGroup(StageId group) { return {false, group}; }
    static LevelSet ofThirds() { return {true, {}}; }
    friend bool operator==(const LevelSet&, const LevelSet&) = default;
};

class Tournament;

// Whether the championship ranks the set's level teams by a fixed order, which the fan's order
// then comes before: the teams the results leave level can be settled.
bool ranksLevelTeams(const Tournament& tournament, LevelSet set);
// Whether it does so for any set, its groups' or its thirds'.
bool ranksAnyLevelTeams(const Tournament& tournament);

// The order file beside a results file: "VexoRezA.txt" keeps its order in "VexoRezA.level.txt".
std::string levelOrderFileName(std::string_view resultsFileName);
// The best thirds' order file in the data folder.
inline constexpr std::string_view kThirdsOrderFileName = "VexoThirds.level.txt";

// The file's content: each name followed by CR LF, as the results files end their lines.
std::string levelOrderFileContent(const std::vector<std::string>& order);

// An order read back: the names, in order (none for an empty file), or why the bytes are not an
// order of the given teams (an unknown team, a team twice, bytes that are not UTF-8). A line
// ends at CR LF, LF or a lone CR; blank lines are skipped.
std::variant<std::vector<std::string>, std::string> parseLevelOrder(
    std::string_view bytes, const std::vector<std::string>& teams);

// Whether every name is one of the teams, none twice.
bool namesTeams(const std::vector<std::string>& order, const std::vector<std::string>& teams);

// Whether the order ranks exactly these level teams, whatever their order now.
bool ordersTeams(const std::vector<std::string>& order, const std::vector<std::string>& level);

// Where a name stands in an order; the order's size for a name it lacks.
std::size_t positionIn(const std::vector<std::string>& order, const std::string& name);

// The level teams as the "Level teams" dialog rearranges them: each team moves within the run
// of teams level with it (a group may hold two such runs, whose places do not mix).
class LevelOrderDraft {
public:
    LevelOrderDraft() = default;
    // blocks: each run of level teams, best place first, in their order now.
    explicit LevelOrderDraft(const std::vector<std::vector<std::string>>& blocks);

    bool empty() const { return names_.empty(); }
    const std::vector<std::string>& names() const { return names_; }
    bool canMoveUp(int index) const;
    bool canMoveDown(int index) const { return canMoveUp(index + 1); }
    // Whether it moved.
    bool moveUp(int index);
    bool moveDown(int index) { return moveUp(index + 1); }

private:
    std::vector<std::string> names_;
    std::vector<int> block_;  // by index: which run the team belongs to
};

}  // namespace vexo
