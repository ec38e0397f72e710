// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/data/tournament.h"
#include "core/group/ranking.h"

// Which teams are sure to go on, or sure to be out, whatever the matches still to play bring.
namespace vexo {

enum class Fate : std::uint8_t { Open, Through, Out };

// The sign beside the place and the words a screen reader adds to the standings row.
std::string_view fateMark(Fate fate);
std::string_view fateWords(Fate fate);

// A played match from its first-named team's side.
enum class Outcome : std::uint8_t { NotPlayed, FirstWins, Draw, SecondWins };

// What the fates read of a group: which matches are played and how, and once all of them are,
// the places and figures the standings give.
struct GroupSoFar {
    std::array<Outcome, kGroupRows> outcomes{};  // by fixture row
    std::array<int, kGroupTeams> places{};
    std::array<TeamFigures, kGroupTeams> figures{};
};

// Whether every match of the group is played.
bool allPlayed(const GroupSoFar& group);

// Every team's fate, by group (in the championship's order) and slot. Decided on points: a team
// is through when it goes on in every result of the remaining matches (win, draw or loss) with
// every tie on points settled against it, out when it goes on in none with every tie settled for
// it; a group whose matches are all played goes by its places, and the thirds of two such groups
// by their ranking. A tie that goals could still settle leaves the fate open.
std::vector<std::array<Fate, kGroupTeams>> fatesOf(const Tournament& tournament,
                                                   const std::vector<GroupSoFar>& groups);

// A team of a group, by the group's index in the championship and its slot.
struct TeamAt {
    int group, slot;
};

// Teams the results leave level (each run of them) may hold one another's places, whatever
// order ranks them now: where their fates differ, none of them is sure, and each is open.
void openWhereLevelFatesDiffer(std::vector<std::array<Fate, kGroupTeams>>& fates,
                               const std::vector<std::vector<TeamAt>>& levelRuns);

}  // namespace vexo
