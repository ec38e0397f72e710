#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/data/stage.h"
#include "core/data/team.h"

// The fixed facts of the championship. All texts are UTF-8.
namespace vexo {

inline constexpr int kGroupTeams = 4;
inline constexpr int kGroupRows = 6;

struct Fixture {
    std::int16_t first;   // slot of the first-named team
    std::int16_t second;  // slot of the second-named team
    std::string_view caption, date, time, city;
};

struct GroupTable {
    std::string_view caption;  // window caption
    std::string_view title;    // title label, repeated in the top-left cell of the cross table
    std::array<Team, kGroupTeams> teams;
    std::array<Fixture, kGroupRows> fixtures;
};

const GroupTable& groupTable(StageId group);

inline constexpr int kMaxKnockoutMatches = 4;

struct KnockoutMatchInfo {
    std::array<std::string_view, 2> seeds;  // seed labels of the upper and lower slot
    std::string_view date, time, city;
};

struct KnockoutTable {
    std::string_view caption;  // window caption and title label
    int matchCount;
    std::array<KnockoutMatchInfo, kMaxKnockoutMatches> matches;
};

const KnockoutTable& knockoutTable(StageId stage);

// Where the quarter-final seeding puts each group's first two teams, in pass order.
struct GroupSeed {
    StageId group;
    std::int16_t runnerUpSlot;
    std::int16_t winnerSlot;
};
inline constexpr std::array<GroupSeed, 4> kQuarterSeeding = {{
    {StageId::GroupB, 0, 2},
    {StageId::GroupA, 3, 1},
    {StageId::GroupC, 4, 6},
    {StageId::GroupD, 7, 5},
}};

// Advancement: slot k of a stage takes the winner of match sourceMatch (0-based) of the
// stage before it; candidates are that match's slots 2m and 2m+1.
inline constexpr std::array<std::int16_t, 4> kSemiSourceMatch = {1, 2, 0, 3};
inline constexpr std::array<std::int16_t, 2> kFinalSourceMatch = {0, 1};

inline constexpr std::string_view kAppTitle = "Vexo2000";
inline constexpr std::string_view kMainCaption = "VEXO 2000";
inline constexpr std::string_view kIncorrectInput = "Incorrect data input";

}  // namespace vexo
