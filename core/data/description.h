// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/shipped_data.h"

// A championship as its description file gives it: plain data, checked for consistency when read.
// The format is documented in docs/tournament-format.md.
namespace vexo {

struct CalendarDate {
    int year, month, day;
    bool operator==(const CalendarDate&) const = default;
};

// The kick-off as published: local time and that place's offset from UTC on the day.
struct Kickoff {
    int hour, minute;
    int utcOffsetMinutes;
    bool operator==(const Kickoff&) const = default;
};

struct TeamEntry {
    std::string name;  // Russian, UTF-8
    std::string flag;  // picture name, as in resources/flags/NAME.svg
    std::string group;
};

struct GroupFixture {
    int first, second;  // indexes into the group's teams
    CalendarDate date;
    Kickoff kickoff;
    std::string city;
};

struct StageTexts {
    std::string caption, title, tab;
    std::string resultsFile;
};

struct GroupEntry {
    std::string letter;
    StageTexts texts;
    std::vector<int> teams;  // indexes into Description::teams, in the order the file lists them
    std::vector<GroupFixture> fixtures;
};

// Where the team of a knockout slot comes from.
struct GroupPlace {
    int group;  // index into Description::groups
    int place;  // 1 for the winner
};
struct BestThird {
    int rank;  // 1 for the best of the third-placed teams
};
struct MatchWinner {
    int round, match;  // indexes into Description::rounds and that round's matches
};
struct MatchLoser {
    int round, match;
};
using SlotSource = std::variant<GroupPlace, BestThird, MatchWinner, MatchLoser>;

struct SlotEntry {
    SlotSource source;
    std::string label;      // the seed label shown beside the slot
    std::vector<int> pool;  // a best third's: the groups whose third may take it, sorted; empty
                            // for any
};

struct MatchEntry {
    std::string id;
    CalendarDate date;
    Kickoff kickoff;
    std::string city;
    SlotEntry first, second;
};

struct RoundEntry {
    std::string id;
    StageTexts texts;
    std::string window;  // the window's name
    std::vector<MatchEntry> matches;
};

enum class Criterion : std::uint8_t {
    Points,
    HeadToHeadPoints,
    HeadToHeadGoalDifference,
    HeadToHeadGoals,
    GoalDifference,
    Goals,
    Wins,
    // The teams still level after the head-to-head criteria just before it are ranked again by
    // them, over the matches among themselves only.
    ReapplyHeadToHead,
    Slot,        // the team's place in its group's list
    FixedOrder,  // Description::fixedOrder, for what scores cannot decide
};

constexpr bool isHeadToHead(Criterion c) {
    return c == Criterion::HeadToHeadPoints || c == Criterion::HeadToHeadGoalDifference ||
           c == Criterion::HeadToHeadGoals;
}

// Which of the best third-placed teams meet whom, by the groups they come from.
struct ThirdsCombination {
    std::vector<int> groups;  // indexes into Description::groups, as the file lists them
    std::vector<int> thirds;  // by column: the group whose third takes the slot "third": K + 1
};

// The best third-placed teams across the groups: what ranks them (no head-to-head: they never
// met) and where they play.
struct ThirdsEntry {
    std::vector<Criterion> tieBreak;
    std::vector<int> fixedOrder;  // indexes into Description::teams, first ranked highest
    std::vector<ThirdsCombination> combinations;
};

struct Description {
    std::string id;
    std::string mainCaption;
    std::string name;  // for lists: "Чемпионат Европы по футболу 2004"
    std::string bannerTitle;  // the banner's big title
    std::string competition;  // the banner's line under it
    std::vector<std::string> hosts;
    std::string championTitle;  // above the champion on the poster: "ЧЕМПИОН ЕВРОПЫ"
    std::string emblem;         // picture name, as in resources/emblems/NAME.svg; empty for none
    std::vector<TeamEntry> teams;
    std::vector<GroupEntry> groups;
    std::vector<RoundEntry> rounds;
    std::vector<Criterion> tieBreak;
    std::vector<int> fixedOrder;  // indexes into teams, first ranked highest
    std::optional<ThirdsEntry> thirds;
};

// One line: "FILE:LINE:COLUMN: what is wrong" for a fault of the JSON text ("FILE:LINE:COLUMN:
// PATH: key given twice" for a key given twice), "FILE: PATH: what is wrong" for a fault of its
// content (PATH as in teams[3].flag), "FILE: what is wrong" otherwise. Whatever the file holds,
// at most kMaxDescriptionErrorBytes follow FILE.
struct DescriptionError {
    std::string line;
};

inline constexpr std::size_t kMaxDescriptionErrorBytes = 300;

inline constexpr std::size_t kMaxDescriptionBytes = 4 * 1024 * 1024;
inline constexpr int kMaxDescriptionDepth = 32;

// A flag or an emblem is a picture the program has: the check says which names those are.
using PictureCheck = bool (*)(std::string_view name);
using FlagCheck = PictureCheck;

std::variant<Description, DescriptionError> parseDescription(
    std::string_view text, std::string_view fileName, FlagCheck knownFlag,
    PictureCheck knownEmblem = isShippedEmblem);

}  // namespace vexo
