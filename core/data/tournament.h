// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "core/data/stage.h"
#include "core/data/team.h"

// The fixed facts of the championship. All texts are UTF-8.
namespace vexo {

inline constexpr int kGroupCount = 4;
inline constexpr int kGroupTeams = 4;
inline constexpr int kGroupRows = 6;

struct Fixture {
    int first;   // slot of the first-named team
    int second;  // slot of the second-named team
    std::string_view caption, date, time, city;
};

struct GroupTable {
    std::array<Team, kGroupTeams> teams;
    std::array<Fixture, kGroupRows> fixtures;
};

const GroupTable& groupTable(StageId group);

inline constexpr int kQuarterMatches = 4, kSemiMatches = 2, kFinalMatches = 1;
inline constexpr int kMaxKnockoutMatches = kQuarterMatches;

struct KnockoutMatchInfo {
    std::string_view date, time, city;
};

struct KnockoutTable {
    int matchCount;
    std::array<KnockoutMatchInfo, kMaxKnockoutMatches> matches;
};

const KnockoutTable& knockoutTable(StageId stage);

inline constexpr std::string_view kAppTitle = "Vexo2000";
inline constexpr std::string_view kMainCaption = "VEXO 2000";
inline constexpr std::string_view kIncorrectInput = "Incorrect data input";

}  // namespace vexo
