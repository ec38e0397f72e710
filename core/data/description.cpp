// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/description.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <utility>

#include "core/data/description_defaults.h"
#include "core/data/json_text.h"
#include "core/data/utf8.h"

namespace vexo {

namespace {

using nlohmann::json;

// Thrown inside the reader only; parseDescription turns it into the one line.
struct Fault {
    std::string path, what;
};

[[noreturn]] void fail(const std::string& path, std::string what) {
    throw Fault{path, std::move(what)};
}

// The parser and the destruction of a json value recurse on nesting: measure it first, on the
// bytes, outside strings.
bool tooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDescriptionDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// A text of the file as a message quotes it.
std::string inQuotes(std::string_view s) {
    return "\"" + excerpt(s) + "\"";
}

const json& member(const json& object, const std::string& path, const char* key) {
    if (!object.is_object()) fail(path, "must be an object");
    const auto it = object.find(key);
    if (it == object.end()) fail(path, std::string("\"") + key + "\" is missing");
    return *it;
}

using Keys = std::span<const std::string_view>;
using namespace std::string_view_literals;

// The keys of each kind of object.
constexpr std::array kChampionshipKeys{
    "id"sv,     "main_caption"sv,   "name"sv,        "banner_title"sv, "competition"sv,
    "hosts"sv,  "champion_title"sv, "emblem"sv,      "teams"sv,        "groups"sv,
    "rounds"sv, "tie_break"sv,      "fixed_order"sv, "thirds"sv};
constexpr std::array kTeamKeys{"name"sv, "flag"sv, "group"sv};
constexpr std::array kStageTextKeys{"caption"sv, "title"sv, "tab"sv, "results_file"sv};
constexpr std::array kGroupKeys{"letter"sv, "fixtures"sv};  // and the stage's texts
constexpr std::array kFixtureKeys{"first"sv, "second"sv, "date"sv, "kickoff"sv, "city"sv};
constexpr std::array kRoundKeys{"id"sv, "window"sv, "matches"sv};  // and the stage's texts
constexpr std::array kMatchKeys{"id"sv, "date"sv, "kickoff"sv, "city"sv, "slots"sv};
constexpr std::array kSlotKeys{"label"sv, "group"sv,  "place"sv, "third"sv,
                               "pool"sv,  "winner"sv, "loser"sv};
constexpr std::array kThirdsKeys{"tie_break"sv, "fixed_order"sv, "combinations"sv};
constexpr std::array kCombinationKeys{"groups"sv, "thirds"sv};

// An object holds only keys of its kind: a mistyped key would else be dropped without a word.
void onlyKnownKeys(const json& object, const std::string& path, std::initializer_list<Keys> kinds) {
    if (!object.is_object()) fail(path, "must be an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        const bool known = std::any_of(kinds.begin(), kinds.end(), [&](Keys keys) {
            return std::find(keys.begin(), keys.end(), it.key()) != keys.end();
        });
        if (!known) fail(memberPath(path, excerpt(it.key())), "unknown key");
    }
}

std::string text(const json& object, const std::string& path, const char* key) {
    const json& value = member(object, path, key);
    if (!value.is_string()) fail(memberPath(path, key), "must be a text");
    std::string s = value.get<std::string>();
    if (s.empty()) fail(memberPath(path, key), "must not be empty");
    return s;
}

const json& array(const json& object, const std::string& path, const char* key) {
    const json& value = member(object, path, key);
    if (!value.is_array()) fail(memberPath(path, key), "must be a list");
    return value;
}

int integer(const json& object, const std::string& path, const char* key, int low, int high) {
    const json& value = member(object, path, key);
    if (!value.is_number_integer() || value.get<long long>() < low ||
        value.get<long long>() > high) {
        fail(memberPath(path, key),
             "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return static_cast<int>(value.get<long long>());
}

// Digits at fixed places of a fixed-length text; -1 where the text does not match.
int digits(std::string_view s, std::size_t from, std::size_t count) {
    int n = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        n = n * 10 + (s[i] - '0');
    }
    return n;
}

CalendarDate date(const json& object, const std::string& path) {
    const std::string s = text(object, path, "date");
    static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (s.size() == 10 && s[4] == '-' && s[7] == '-') {
        const CalendarDate d{digits(s, 0, 4), digits(s, 5, 2), digits(s, 8, 2)};
        const bool leap = d.year % 4 == 0 && (d.year % 100 != 0 || d.year % 400 == 0);
        if (d.year >= 1900 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
            d.day <= kDays[static_cast<std::size_t>(d.month - 1)] - (d.month == 2 && !leap)) {
            return d;
        }
    }
    fail(path + ".date", "must be a date as 2000-06-12");
}

Kickoff kickoff(const json& object, const std::string& path) {
    const std::string s = text(object, path, "kickoff");
    if (s.size() == 11 && s[2] == ':' && (s[5] == '+' || s[5] == '-') && s[8] == ':') {
        const int hour = digits(s, 0, 2), minute = digits(s, 3, 2);
        const int offHour = digits(s, 6, 2), offMinute = digits(s, 9, 2);
        if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && offHour >= 0 && offHour <= 14 &&
            offMinute >= 0 && offMinute < 60) {
            const int offset = offHour * 60 + offMinute;
            return {hour, minute, s[5] == '-' ? -offset : offset};
        }
    }
    fail(path + ".kickoff", "must be a local time with its UTC offset, as 18:00+02:00");
}

bool isPlainFileName(const std::string& s) {
    return s.find_first_of("/\\:") == std::string::npos && s != "." && s != "..";
}

std::string fileName(const json& object, const std::string& path, const char* key) {
    std::string s = text(object, path, key);
    if (!isPlainFileName(s)) fail(memberPath(path, key), "must be a file name without a folder");
    return s;
}

// The name of one of the program's pictures: it becomes part of a resource path.
std::string pictureName(const json& object, const std::string& path, const char* key) {
    std::string s = text(object, path, key);
    if (s.find_first_of("/\\:.") != std::string::npos) {
        fail(memberPath(path, key), "must be a picture name without a folder or a dot");
    }
    return s;
}

// A window's name is an object name of the views: a Latin letter, then letters, digits and _.
std::string windowName(const json& object, const std::string& path) {
    std::string s = text(object, path, "window");
    const auto latin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (s.size() > 32 || !latin(s[0]) || !std::all_of(s.begin(), s.end(), [&](char c) {
            return latin(c) || (c >= '0' && c <= '9') || c == '_';
        })) {
        fail(path + ".window", "must be at most 32 Latin letters, digits and _, from a letter");
    }
    return s;
}

// The file's text, or the default where the file leaves the key out and there is one.
std::string textOr(const json& object, const std::string& path, const char* key,
                   std::string fallback) {
    if (!object.contains(key) && !fallback.empty()) return fallback;
    return text(object, path, key);
}

StageTexts stageTexts(const json& object, const std::string& path, StageTexts defaults) {
    StageTexts texts{textOr(object, path, "caption", std::move(defaults.caption)),
                     textOr(object, path, "title", std::move(defaults.title)),
                     textOr(object, path, "tab", std::move(defaults.tab)),
                     {}};
    if (object.contains("results_file") || defaults.resultsFile.empty()) {
        texts.resultsFile = fileName(object, path, "results_file");
    } else if (isPlainFileName(defaults.resultsFile)) {
        texts.resultsFile = std::move(defaults.resultsFile);
    } else {
        fail(path, "\"results_file\" is missing, and " + inQuotes(defaults.resultsFile) +
                       " is no file name");
    }
    return texts;
}

Criterion criterion(const json& value, const std::string& path) {
    static const std::map<std::string, Criterion, std::less<>> kNames = {
        {"points", Criterion::Points},
        {"head_to_head_points", Criterion::HeadToHeadPoints},
        {"head_to_head_goal_difference", Criterion::HeadToHeadGoalDifference},
        {"head_to_head_goals", Criterion::HeadToHeadGoals},
        {"goal_difference", Criterion::GoalDifference},
        {"goals", Criterion::Goals},
        {"wins", Criterion::Wins},
        {"reapply_head_to_head", Criterion::ReapplyHeadToHead},
        {"slot", Criterion::Slot},
        {"fixed_order", Criterion::FixedOrder},
    };
    if (!value.is_string()) fail(path, "must be a text");
    const auto it = kNames.find(value.get<std::string>());
    if (it == kNames.end()) fail(path, "unknown criterion " + inQuotes(value.get<std::string>()));
    return it->second;
}

class Reader {
public:
    Reader(FlagCheck knownFlag, PictureCheck knownEmblem)
        : knownFlag_(knownFlag), knownEmblem_(knownEmblem) {}

    Description read(const json& root) {
        onlyKnownKeys(root, "", {kChampionshipKeys});
        d_.id = text(root, "", "id");
        // The id names the championship's folders and its name on the session bus.
        if (d_.id.size() > 32 ||
            !std::all_of(d_.id.begin(), d_.id.end(),
                         [](char c) {
                             return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
                         }) ||
            (d_.id[0] >= '0' && d_.id[0] <= '9')) {
            fail("id",
                 "must be at most 32 small Latin letters, digits and _, not starting with a digit");
        }
        d_.mainCaption = text(root, "", "main_caption");
        d_.name = text(root, "", "name");
        d_.bannerTitle = text(root, "", "banner_title");
        d_.competition = text(root, "", "competition");
        readHosts(root);
        d_.championTitle = text(root, "", "champion_title");
        readEmblem(root);
        readTeams(root);
        readGroups(root);
        readRounds(root);
        readTieBreak(root);
        readThirds(root);
        labelBestThirds();
        return std::move(d_);
    }

private:
    void readHosts(const json& root) {
        const json& hosts = array(root, "", "hosts");
        for (std::size_t i = 0; i < hosts.size(); ++i) {
            if (!hosts[i].is_string()) fail(elementPath("hosts", i), "must be a text");
            d_.hosts.push_back(hosts[i].get<std::string>());
        }
    }

    void readEmblem(const json& root) {
        if (!root.contains("emblem")) return;
        d_.emblem = pictureName(root, "", "emblem");
        if (!knownEmblem_(d_.emblem)) fail("emblem", "no emblem " + inQuotes(d_.emblem));
    }

    void readTeams(const json& root) {
        const json& teams = array(root, "", "teams");
        for (std::size_t i = 0; i < teams.size(); ++i) {
            const std::string path = elementPath("teams", i);
            onlyKnownKeys(teams[i], path, {kTeamKeys});
            TeamEntry team{text(teams[i], path, "name"), pictureName(teams[i], path, "flag"),
                           text(teams[i], path, "group")};
            if (!knownFlag_(team.flag)) fail(path + ".flag", "no flag " + inQuotes(team.flag));
            if (teamIndex_.count(team.name) != 0) {
                fail(path + ".name", inQuotes(team.name) + " is listed twice");
            }
            teamIndex_[team.name] = static_cast<int>(i);
            d_.teams.push_back(std::move(team));
        }
    }

    int teamOf(const json& object, const std::string& path, const char* key) {
        const std::string name = text(object, path, key);
        const auto it = teamIndex_.find(name);
        if (it == teamIndex_.end()) fail(memberPath(path, key), "no team " + inQuotes(name));
        return it->second;
    }

    void readGroups(const json& root) {
        const json& groups = array(root, "", "groups");
        for (std::size_t g = 0; g < groups.size(); ++g) {
            const std::string path = elementPath("groups", g);
            onlyKnownKeys(groups[g], path, {kGroupKeys, kStageTextKeys});
            const std::string letter = text(groups[g], path, "letter");
            GroupEntry group{
                letter, stageTexts(groups[g], path, defaultGroupTexts(letter)), {}, {}};
            if (groupIndex_.count(group.letter) != 0) {
                fail(path + ".letter", "group " + inQuotes(group.letter) + " is listed twice");
            }
            groupIndex_[group.letter] = static_cast<int>(g);
            claimFile(group.texts.resultsFile, path + ".results_file");
            for (std::size_t t = 0; t < d_.teams.size(); ++t) {
                if (d_.teams[t].group == group.letter) group.teams.push_back(static_cast<int>(t));
            }
            if (group.teams.size() != 4) fail(path, "must have four teams");
            readFixtures(groups[g], path, group);
            d_.groups.push_back(std::move(group));
        }
        for (std::size_t t = 0; t < d_.teams.size(); ++t) {
            if (groupIndex_.count(d_.teams[t].group) == 0) {
                fail(elementPath("teams", t) + ".group", "no group " + inQuotes(d_.teams[t].group));
            }
        }
    }

    void readFixtures(const json& object, const std::string& groupPath, GroupEntry& group) {
        const json& fixtures = array(object, groupPath, "fixtures");
        if (fixtures.size() != 6) fail(groupPath + ".fixtures", "must have six matches");
        std::set<std::pair<int, int>> pairs;
        for (std::size_t i = 0; i < fixtures.size(); ++i) {
            const std::string path = elementPath(groupPath + ".fixtures", i);
            onlyKnownKeys(fixtures[i], path, {kFixtureKeys});
            const int first = slotInGroup(group, teamOf(fixtures[i], path, "first"), path, "first");
            const int second =
                slotInGroup(group, teamOf(fixtures[i], path, "second"), path, "second");
            if (first == second || !pairs.insert(std::minmax(first, second)).second) {
                fail(path, "each pair of the group's teams meets once");
            }
            group.fixtures.push_back({first, second, date(fixtures[i], path),
                                      kickoff(fixtures[i], path), text(fixtures[i], path, "city")});
        }
    }

    int slotInGroup(const GroupEntry& group, int team, const std::string& path,
                    const char* key) const {
        const auto it = std::find(group.teams.begin(), group.teams.end(), team);
        if (it == group.teams.end()) {
            fail(memberPath(path, key), inQuotes(d_.teams[static_cast<std::size_t>(team)].name) +
                                            " is not a team of group " + excerpt(group.letter));
        }
        return static_cast<int>(it - group.teams.begin());
    }

    void readRounds(const json& root) {
        const json& rounds = array(root, "", "rounds");
        // Matches are numbered across the championship, the groups' first.
        int nextMatch = 1;
        for (const GroupEntry& g : d_.groups) nextMatch += static_cast<int>(g.fixtures.size());
        // A slot names a match of an earlier round: the ids of a round join after it.
        for (std::size_t r = 0; r < rounds.size(); ++r) {
            const std::string path = elementPath("rounds", r);
            onlyKnownKeys(rounds[r], path, {kRoundKeys, kStageTextKeys});
            RoundEntry round{text(rounds[r], path, "id"), {}, {}, {}};
            const json& matches = array(rounds[r], path, "matches");
            if (matches.empty()) fail(path + ".matches", "must not be empty");
            for (std::size_t m = 0; m < matches.size(); ++m) {
                const std::string matchPath = elementPath(path + ".matches", m);
                onlyKnownKeys(matches[m], matchPath, {kMatchKeys});
                MatchEntry match{text(matches[m], matchPath, "id"),
                                 date(matches[m], matchPath),
                                 kickoff(matches[m], matchPath),
                                 text(matches[m], matchPath, "city"),
                                 {},
                                 {}};
                const json& slots = array(matches[m], matchPath, "slots");
                if (slots.size() != 2) fail(matchPath + ".slots", "must have two slots");
                match.first = slot(slots[0], elementPath(matchPath + ".slots", 0));
                match.second = slot(slots[1], elementPath(matchPath + ".slots", 1));
                if (matchIndex_.count(match.id) != 0 ||
                    std::any_of(round.matches.begin(), round.matches.end(),
                                [&](const MatchEntry& k) { return k.id == match.id; })) {
                    fail(matchPath + ".id", "match " + inQuotes(match.id) + " is listed twice");
                }
                round.matches.push_back(std::move(match));
            }
            // What the round is called follows from its matches.
            round.texts = stageTexts(rounds[r], path, defaultRoundTexts(round));
            round.window = rounds[r].contains("window") ? windowName(rounds[r], path)
                                                        : defaultRoundWindow(round);
            claimFile(round.texts.resultsFile, path + ".results_file");
            for (std::size_t m = 0; m < round.matches.size(); ++m) {
                matchIndex_[round.matches[m].id] = {static_cast<int>(r), static_cast<int>(m)};
            }
            firstMatchNumbers_.push_back(nextMatch);
            nextMatch += static_cast<int>(round.matches.size());
            d_.rounds.push_back(std::move(round));
        }
    }

    // The slot with the file's label, or the default one; a best third's waits for the thirds.
    SlotEntry slot(const json& object, const std::string& path) {
        onlyKnownKeys(object, path, {kSlotKeys});
        SlotSource source = slotSource(object, path);
        std::string label = object.contains("label")
                                ? text(object, path, "label")
                                : defaultSlotLabel(source, d_.groups, firstMatchNumbers_);
        std::vector<int> groups = object.contains("pool") ? pool(object, path) : std::vector<int>{};
        return {source, std::move(label), std::move(groups)};
    }

    SlotSource slotSource(const json& object, const std::string& path) {
        if (object.contains("group")) {
            const std::string letter = text(object, path, "group");
            const auto it = groupIndex_.find(letter);
            if (it == groupIndex_.end()) fail(path + ".group", "no group " + inQuotes(letter));
            onlyKeys(object, path, labelled(object) + 2);
            return GroupPlace{it->second, integer(object, path, "place", 1, 4)};
        }
        if (object.contains("third")) {
            onlyKeys(object, path, labelled(object) + (object.contains("pool") ? 2 : 1));
            return BestThird{integer(object, path, "third", 1, 64)};
        }
        for (const char* key : {"winner", "loser"}) {
            if (!object.contains(key)) continue;
            onlyKeys(object, path, labelled(object) + 1);
            const std::string id = text(object, path, key);
            const auto it = matchIndex_.find(id);
            if (it == matchIndex_.end()) {
                fail(memberPath(path, key), "no match " + inQuotes(id) + " in an earlier round");
            }
            const auto [round, match] = it->second;
            if (key == std::string_view("winner")) return MatchWinner{round, match};
            return MatchLoser{round, match};
        }
        fail(path, "must say where its team comes from: group, third, winner or loser");
    }

    // The groups whose third the slot may take: no two alike.
    std::vector<int> pool(const json& object, const std::string& path) {
        std::vector<int> groups = groupLetters(object, path, "pool");
        std::sort(groups.begin(), groups.end());
        if (std::adjacent_find(groups.begin(), groups.end()) != groups.end()) {
            fail(path + ".pool", "names a group twice");
        }
        return groups;
    }

    static std::size_t labelled(const json& object) { return object.contains("label") ? 1 : 0; }

    static void onlyKeys(const json& object, const std::string& path, std::size_t count) {
        if (object.size() != count) fail(path, "has a key too many");
    }

    void claimFile(const std::string& name, const std::string& path) {
        if (!files_.insert(name).second) fail(path, inQuotes(name) + " is named twice");
    }

    void readTieBreak(const json& root) {
        d_.tieBreak = criteria(root, "", "tie_break", true);
        if (std::count(d_.tieBreak.begin(), d_.tieBreak.end(), Criterion::FixedOrder) != 0) {
            d_.fixedOrder = fixedOrder(root, "");
        }
    }

    // A ranking's criteria; teams of different groups have no head-to-head.
    std::vector<Criterion> criteria(const json& object, const std::string& path, const char* key,
                                    bool headToHead) {
        const json& list = array(object, path, key);
        const std::string listPath = memberPath(path, key);
        if (list.empty()) fail(listPath, "must not be empty");
        std::vector<Criterion> out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Criterion c = criterion(list[i], elementPath(listPath, i));
            if (!headToHead && (isHeadToHead(c) || c == Criterion::ReapplyHeadToHead)) {
                fail(elementPath(listPath, i), "teams of different groups have no head-to-head");
            }
            if (c == Criterion::ReapplyHeadToHead && (out.empty() || !isHeadToHead(out.back()))) {
                fail(elementPath(listPath, i), "must follow a head-to-head criterion");
            }
            out.push_back(c);
        }
        // Two teams must never stay level: the list ends with what always separates them.
        if (out.back() != Criterion::Slot && out.back() != Criterion::FixedOrder) {
            fail(listPath, "must end with \"slot\" or \"fixed_order\"");
        }
        return out;
    }

    std::vector<int> fixedOrder(const json& object, const std::string& path) {
        const json& order = array(object, path, "fixed_order");
        const std::string listPath = memberPath(path, "fixed_order");
        std::vector<int> out;
        std::set<int> seen;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const std::string itemPath = elementPath(listPath, i);
            if (!order[i].is_string()) fail(itemPath, "must be a text");
            const auto it = teamIndex_.find(order[i].get<std::string>());
            if (it == teamIndex_.end()) {
                fail(itemPath, "no team " + inQuotes(order[i].get<std::string>()));
            }
            if (!seen.insert(it->second).second) fail(itemPath, "is listed twice");
            out.push_back(it->second);
        }
        if (out.size() != d_.teams.size()) fail(listPath, "must list every team");
        return out;
    }

    // The combination table has a row for every choice of the groups whose thirds go through.
    void readThirds(const json& root) {
        if (!root.contains("thirds")) return;
        const json& block = root.at("thirds");
        onlyKnownKeys(block, "thirds", {kThirdsKeys});
        ThirdsEntry thirds;
        thirds.tieBreak = criteria(block, "thirds", "tie_break", false);
        if (std::count(thirds.tieBreak.begin(), thirds.tieBreak.end(), Criterion::FixedOrder)) {
            thirds.fixedOrder = fixedOrder(block, "thirds");
        }
        const json& rows = array(block, "thirds", "combinations");
        if (rows.empty()) fail("thirds.combinations", "must not be empty");
        std::set<std::vector<int>> chosen;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string path = elementPath("thirds.combinations", i);
            onlyKnownKeys(rows[i], path, {kCombinationKeys});
            ThirdsCombination row{groupLetters(rows[i], path, "groups"),
                                  groupLetters(rows[i], path, "thirds")};
            std::vector<int> set = row.groups;
            std::sort(set.begin(), set.end());
            if (std::adjacent_find(set.begin(), set.end()) != set.end()) {
                fail(path + ".groups", "names a group twice");
            }
            if (!std::is_permutation(row.thirds.begin(), row.thirds.end(), row.groups.begin(),
                                     row.groups.end())) {
                fail(path + ".thirds", "must name the groups of \"groups\", each once");
            }
            if (i > 0 && row.groups.size() != thirds.combinations.front().groups.size()) {
                fail(path + ".groups", "must name as many groups as the first row");
            }
            if (row.groups.size() >= d_.groups.size()) {
                fail(path + ".groups", "must leave out a group");
            }
            if (!chosen.insert(set).second) fail(path + ".groups", "repeats an earlier row");
            thirds.combinations.push_back(std::move(row));
        }
        const std::size_t expected =
            choices(d_.groups.size(), thirds.combinations.front().groups.size());
        if (rows.size() != expected) {
            fail("thirds.combinations", "must have " + std::to_string(expected) +
                                            " rows, one for each choice of the groups" +
                                            missingChoice(chosen));
        }
        d_.thirds = std::move(thirds);
    }

    // ": none for ABCDEFGH", the first choice of the groups the table has no row for.
    std::string missingChoice(const std::set<std::vector<int>>& chosen) const {
        const std::size_t k = chosen.begin()->size();
        std::vector<bool> picked(d_.groups.size(), false);
        std::fill(picked.begin(), picked.begin() + static_cast<std::ptrdiff_t>(k), true);
        do {
            std::vector<int> set;
            for (std::size_t g = 0; g < picked.size(); ++g) {
                if (picked[g]) set.push_back(static_cast<int>(g));
            }
            if (chosen.count(set) == 0) return ": none for " + letters(set);
        } while (std::prev_permutation(picked.begin(), picked.end()));
        return {};
    }

    std::string letters(const std::vector<int>& groups) const {
        std::string out;
        for (const int g : groups) out += d_.groups[static_cast<std::size_t>(g)].letter;
        return excerpt(out);
    }

    // A best third takes a column of the combination table, and is labelled from it.
    void labelBestThirds() {
        for (std::size_t r = 0; r < d_.rounds.size(); ++r) {
            for (std::size_t m = 0; m < d_.rounds[r].matches.size(); ++m) {
                MatchEntry& match = d_.rounds[r].matches[m];
                for (std::size_t side = 0; side < 2; ++side) {
                    SlotEntry& slot = side == 0 ? match.first : match.second;
                    const auto* third = std::get_if<BestThird>(&slot.source);
                    if (!third) continue;
                    const std::string path = elementPath(
                        memberPath(elementPath(memberPath(elementPath("rounds", r), "matches"), m),
                                   "slots"),
                        side);
                    if (!d_.thirds) fail(path, "a best third needs the \"thirds\" block");
                    const std::size_t columns = d_.thirds->combinations.front().thirds.size();
                    if (static_cast<std::size_t>(third->rank) > columns) {
                        fail(memberPath(path, "third"), "must be 1 to " + std::to_string(columns) +
                                                            ", a column of the combination table");
                    }
                    if (slot.label.empty()) {
                        slot.label = defaultThirdLabel(third->rank, d_.groups, *d_.thirds);
                    }
                    checkPool(slot, third->rank, path);
                }
            }
        }
    }

    // In every row, the column of a slot with a pool names a group of that pool.
    void checkPool(const SlotEntry& slot, int rank, const std::string& path) const {
        if (slot.pool.empty()) return;
        const auto& rows = d_.thirds->combinations;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int group = rows[i].thirds[static_cast<std::size_t>(rank - 1)];
            if (!std::binary_search(slot.pool.begin(), slot.pool.end(), group)) {
                fail(elementPath("thirds.combinations", i) + ".thirds",
                     "column " + std::to_string(rank) + " names group " + letters({group}) +
                         ", outside the pool " + inQuotes(letters(slot.pool)) + " of " + path);
            }
        }
    }

    // Letters of groups, one a character: "ABCD".
    std::vector<int> groupLetters(const json& object, const std::string& path, const char* key) {
        const std::string letters = text(object, path, key);
        std::vector<int> out;
        for (const char c : letters) {
            const auto it = groupIndex_.find(std::string(1, c));
            if (it == groupIndex_.end()) {
                fail(memberPath(path, key), "no group " + inQuotes(std::string(1, c)));
            }
            out.push_back(it->second);
        }
        return out;
    }

    static std::size_t choices(std::size_t n, std::size_t k) {
        std::size_t out = 1;
        for (std::size_t i = 0; i < k; ++i) out = out * (n - i) / (i + 1);
        return out;
    }

    FlagCheck knownFlag_;
    PictureCheck knownEmblem_;
    Description d_;
    std::map<std::string, int, std::less<>> teamIndex_, groupIndex_;
    std::map<std::string, std::pair<int, int>, std::less<>> matchIndex_;
    std::set<std::string> files_;
    std::vector<int> firstMatchNumbers_;  // by round, the number of its first match
};

// What follows the file's name in the line of a fault of the text.
std::string placed(const JsonTextFault& fault) {
    return ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) + ": " +
           fault.what;
}

// The description, or what follows the file's name in the line that refuses it.
std::variant<Description, std::string> parse(std::string_view text, FlagCheck knownFlag,
                                             PictureCheck knownEmblem) {
    if (text.size() > kMaxDescriptionBytes) return ": larger than 4 MiB";
    if (tooDeep(text)) {
        return ": nested deeper than " + std::to_string(kMaxDescriptionDepth) + " levels";
    }
    // nlohmann's reader takes a NUL byte for the end of the text and would ignore what follows.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return placed(faultAt(text, nul, "a NUL byte"));
    }
    try {
        const auto root = readJsonText(text);
        if (const auto* fault = std::get_if<JsonTextFault>(&root)) return placed(*fault);
        return Reader(knownFlag, knownEmblem).read(std::get<json>(root));
    } catch (const Fault& f) {
        return ": " + (f.path.empty() ? "" : f.path + ": ") + f.what;
    } catch (const std::exception& e) {
        return std::string(": ") + e.what();
    }
}

}  // namespace

std::variant<Description, DescriptionError> parseDescription(std::string_view text,
                                                             std::string_view fileName,
                                                             FlagCheck knownFlag,
                                                             PictureCheck knownEmblem) {
    auto parsed = parse(text, knownFlag, knownEmblem);
    if (auto* description = std::get_if<Description>(&parsed)) return std::move(*description);
    std::string why = std::get<std::string>(std::move(parsed));
    // The file's texts are quoted in excerpts; a path deep in long keys is cut here.
    if (why.size() > kMaxDescriptionErrorBytes) {
        static constexpr std::string_view kEllipsis = "…";
        std::size_t cut = kMaxDescriptionErrorBytes - kEllipsis.size();
        while (cut > 0 && (static_cast<unsigned char>(why[cut]) & 0xC0) == 0x80) --cut;
        why.resize(cut);
        why += kEllipsis;
    }
    std::string line = std::string(fileName) + why;
    // The file's own name may hold line breaks or other controls.
    for (char& c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return DescriptionError{std::move(line)};
}

}  // namespace vexo
