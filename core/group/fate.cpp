// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/group/fate.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "core/group/thirds.h"

namespace vexo {

namespace {

// A group's six matches in one order, by the pair of slots that meet: (0,1), (0,2), (0,3),
// (1,2), (1,3), (2,3). A group's state is one digit in base 4 a match: 0 not played, 1 the lower
// slot won, 2 a draw, 3 the higher slot won.
constexpr int kStates = 4096;
constexpr std::array<std::array<int, 2>, kGroupRows> kPairs = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
constexpr int kNoPoints = 255;

// Each match's weight in a state, by the slots that meet.
constexpr std::array<std::array<int, kGroupTeams>, kGroupTeams> kWeights = {
    {{0, 1, 4, 16}, {1, 0, 64, 256}, {4, 64, 0, 1024}, {16, 256, 1024, 0}}};

// Where a team can end, over the results still to come: each range of places (best with
// every tie on points for it, worst with every tie against it) that some result gives, and the
// least and most points it has in a result that can leave it third.
struct TeamReach {
    std::uint16_t ranges = 0;  // bit 4 * (best - 1) + (worst - 1)
    std::uint8_t leastAsThird = kNoPoints, mostAsThird = 0;

    void add(int best, int worst, int points) {
        ranges = static_cast<std::uint16_t>(ranges | 1u << (4 * (best - 1) + (worst - 1)));
        if (best <= 3 && worst >= 3) {
            leastAsThird = static_cast<std::uint8_t>(std::min<int>(leastAsThird, points));
            mostAsThird = static_cast<std::uint8_t>(std::max<int>(mostAsThird, points));
        }
    }
    void add(const TeamReach& other) {
        ranges = static_cast<std::uint16_t>(ranges | other.ranges);
        leastAsThird = std::min(leastAsThird, other.leastAsThird);
        mostAsThird = std::max(mostAsThird, other.mostAsThird);
    }
};

// A group's reach from one state: its teams', and the least and most points its third-placed
// team can have.
struct GroupReach {
    std::array<TeamReach, kGroupTeams> teams;
    std::uint8_t thirdLeast = kNoPoints, thirdMost = 0;
};

GroupReach finishedReach(int state) {
    std::array<int, kGroupTeams> points{};
    for (int i = 0; i < kGroupRows; ++i, state /= 4) {
        const int low = kPairs[i][0], high = kPairs[i][1];
        switch (state % 4) {
            case 1:
                points[low] += 3;
                break;
            case 2:
                ++points[low];
                ++points[high];
                break;
            default:
                points[high] += 3;
        }
    }
    GroupReach reach;
    for (int t = 0; t < kGroupTeams; ++t) {
        int above = 0, level = 0;
        for (int o = 0; o < kGroupTeams; ++o) {
            if (o == t) continue;
            above += points[o] > points[t];
            level += points[o] == points[t];
        }
        reach.teams[t].add(1 + above, 1 + above + level, points[t]);
    }
    std::array<int, kGroupTeams> sorted = points;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    reach.thirdLeast = reach.thirdMost = static_cast<std::uint8_t>(sorted[2]);
    return reach;
}

// Every state's reach, each from the three results of its first match not played: those states
// have a higher number, so a walk down from the last state meets them first.
const std::vector<GroupReach>& reachTable() {
    static const std::vector<GroupReach> table = [] {
        std::vector<GroupReach> t(kStates);
        for (int state = kStates - 1; state >= 0; --state) {
            int first = 0, weight = 1;  // the first match not played, and its weight
            while (first < kGroupRows && state / weight % 4 != 0) {
                ++first;
                weight *= 4;
            }
            if (first == kGroupRows) {
                t[state] = finishedReach(state);
                continue;
            }
            GroupReach& reach = t[state];
            for (int digit = 1; digit <= 3; ++digit) {
                const GroupReach& next = t[state + digit * weight];
                for (int s = 0; s < kGroupTeams; ++s) reach.teams[s].add(next.teams[s]);
                reach.thirdLeast = std::min(reach.thirdLeast, next.thirdLeast);
                reach.thirdMost = std::max(reach.thirdMost, next.thirdMost);
            }
        }
        return t;
    }();
    return table;
}

struct GroupOutlook {
    GroupReach reach;
    bool finished = false;
    ThirdPlaced third{};  // once finished
};

GroupOutlook outlookOf(const GroupTable& table, const GroupSoFar& group, int index) {
    GroupOutlook outlook;
    int state = 0;
    bool finished = true;
    for (int row = 0; row < kGroupRows; ++row) {
        const Fixture& f = table.fixtures[row];
        Outcome outcome = group.outcomes[row];
        if (outcome == Outcome::NotPlayed) {
            finished = false;
            continue;
        }
        if (f.first > f.second) {
            if (outcome == Outcome::FirstWins) {
                outcome = Outcome::SecondWins;
            } else if (outcome == Outcome::SecondWins) {
                outcome = Outcome::FirstWins;
            }
        }
        state += static_cast<int>(outcome) * kWeights[f.first][f.second];
    }
    if (!finished) {
        outlook.reach = reachTable()[static_cast<std::size_t>(state)];
        return outlook;
    }
    outlook.finished = true;
    for (int s = 0; s < kGroupTeams; ++s) {
        const int place = group.places[s], points = group.figures[s].points;
        outlook.reach.teams[s].add(place, place, points);
        if (place == 3) {
            outlook.reach.thirdLeast = outlook.reach.thirdMost = static_cast<std::uint8_t>(points);
            outlook.third = {index, s, group.figures[s]};
        }
    }
    return outlook;
}

struct ThirdsAhead {
    int atWorst = 0;  // other groups' thirds that can rank ahead of this one at its least points
    int atBest = 0;   // those that must, at its most
};

// A group's third against the thirds of the other groups, each at its most points for the count
// at worst and its least for the count at best. Only two finished groups have thirds whose goals
// no result can change: their ranking (finishedRank) decides a tie on points.
ThirdsAhead thirdsAhead(const std::vector<GroupOutlook>& outlooks,
                        const std::vector<int>& finishedRank, std::size_t group,
                        const TeamReach& reach) {
    const bool finished = outlooks[group].finished;
    ThirdsAhead ahead;
    for (std::size_t g = 0; g < outlooks.size(); ++g) {
        if (g == group) continue;
        const GroupOutlook& other = outlooks[g];
        const bool known = finished && other.finished && finishedRank[g] < finishedRank[group];
        const int most = other.reach.thirdMost, least = other.reach.thirdLeast;
        ahead.atWorst += most > reach.leastAsThird ||
                         (most == reach.leastAsThird && (!finished || !other.finished || known));
        ahead.atBest += least > reach.mostAsThird || (least == reach.mostAsThird && known);
    }
    return ahead;
}

// Which ranges of places (TeamReach::ranges) hold a place that goes on, one that goes on among
// the best thirds, one that goes out.
struct PlaceMasks {
    std::uint16_t on = 0, third = 0, off = 0;
};

PlaceMasks placeMasks(const GroupTable& table, const ThirdsRule& rule) {
    const bool thirdMayGoOn = rule.count > 0 && !table.placeGoesOn[2];
    PlaceMasks masks;
    for (int best = 1; best <= kGroupTeams; ++best) {
        for (int worst = best; worst <= kGroupTeams; ++worst) {
            const auto bit = static_cast<std::uint16_t>(1u << (4 * (best - 1) + (worst - 1)));
            for (int place = best; place <= worst; ++place) {
                std::uint16_t& mask = table.placeGoesOn[static_cast<std::size_t>(place - 1)]
                                          ? masks.on
                                      : place == 3 && thirdMayGoOn ? masks.third
                                                                   : masks.off;
                mask = static_cast<std::uint16_t>(mask | bit);
            }
        }
    }
    return masks;
}

Fate fateOf(const ThirdsRule& rule, const PlaceMasks& masks,
            const std::vector<GroupOutlook>& outlooks, const std::vector<int>& finishedRank,
            std::size_t group, int slot) {
    const TeamReach& reach = outlooks[group].reach.teams[slot];
    const bool anyOn = reach.ranges & masks.on, anyOff = reach.ranges & masks.off,
               anyThird = reach.ranges & masks.third;
    if (anyOff && anyOn) return Fate::Open;
    const ThirdsAhead ahead =
        anyThird ? thirdsAhead(outlooks, finishedRank, group, reach) : ThirdsAhead{};
    if (!anyOff && (!anyThird || ahead.atWorst < rule.count)) return Fate::Through;
    if (!anyOn && (!anyThird || ahead.atBest >= rule.count)) return Fate::Out;
    return Fate::Open;
}

bool pointsFirst(const std::vector<Criterion>& criteria) {
    return !criteria.empty() && criteria.front() == Criterion::Points;
}

}  // namespace

bool allPlayed(const GroupSoFar& group) {
    return std::none_of(group.outcomes.begin(), group.outcomes.end(),
                        [](Outcome o) { return o == Outcome::NotPlayed; });
}

std::string_view fateMark(Fate fate) {
    switch (fate) {
        case Fate::Through:
            return "√";
        case Fate::Out:
            return "×";
        case Fate::Open:
            break;
    }
    return {};
}

std::string_view fateWords(Fate fate) {
    switch (fate) {
        case Fate::Through:
            return ", уже вышла в плей-офф";
        case Fate::Out:
            return ", уже выбыла";
        case Fate::Open:
            break;
    }
    return {};
}

std::vector<std::array<Fate, kGroupTeams>> fatesOf(const Tournament& tournament,
                                                   const std::vector<GroupSoFar>& groups) {
    std::vector<std::array<Fate, kGroupTeams>> fates(groups.size());
    const ThirdsRule& rule = tournament.thirds();
    // Points decide first, or the points tell nothing.
    if (!pointsFirst(tournament.tieBreak()) || (rule.count > 0 && !pointsFirst(rule.tieBreak)))
        return fates;
    std::vector<GroupOutlook> outlooks;
    outlooks.reserve(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        outlooks.push_back(outlookOf(tournament.group(tournament.groupStage(static_cast<int>(g))),
                                     groups[g], static_cast<int>(g)));
    }
    // The thirds of the finished groups in the order the rule ranks them, each by its values
    // read once; the earlier group first where they are level, as in the thirds' own ranking.
    std::vector<std::size_t> finished;
    for (std::size_t g = 0; g < outlooks.size(); ++g) {
        if (outlooks[g].finished) finished.push_back(g);
    }
    const std::size_t criteria = rule.tieBreak.size();
    std::vector<int> keys(outlooks.size() * criteria);
    for (std::size_t g : finished) {
        for (std::size_t c = 0; c < criteria; ++c)
            keys[g * criteria + c] = thirdKey(rule, rule.tieBreak[c], outlooks[g].third);
    }
    const auto keysOf = [&](std::size_t g) {
        return keys.begin() + static_cast<std::ptrdiff_t>(g * criteria);
    };
    std::stable_sort(finished.begin(), finished.end(), [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(keysOf(b), keysOf(b + 1), keysOf(a), keysOf(a + 1));
    });
    std::vector<int> finishedRank(outlooks.size(), 0);
    for (std::size_t i = 0; i < finished.size(); ++i)
        finishedRank[finished[i]] = static_cast<int>(i);
    PlaceMasks masks;
    const std::array<bool, kGroupTeams>* masksFor = nullptr;  // the places they were made for
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GroupTable& table = tournament.group(tournament.groupStage(static_cast<int>(g)));
        if (!masksFor || *masksFor != table.placeGoesOn) {
            masks = placeMasks(table, rule);
            masksFor = &table.placeGoesOn;
        }
        for (int s = 0; s < kGroupTeams; ++s)
            fates[g][s] = fateOf(rule, masks, outlooks, finishedRank, g, s);
    }
    return fates;
}

// A team opened by one run may share another with teams still sure: the runs are gone over
// again until none changes.
void openWhereLevelFatesDiffer(std::vector<std::array<Fate, kGroupTeams>>& fates,
                               const std::vector<std::vector<TeamAt>>& levelRuns) {
    const auto fateAt = [&fates](const TeamAt& team) -> Fate& {
        return fates.at(static_cast<std::size_t>(team.group))
            .at(static_cast<std::size_t>(team.slot));
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (const std::vector<TeamAt>& run : levelRuns) {
            if (run.empty()) continue;
            const Fate first = fateAt(run.front());
            if (std::all_of(run.begin(), run.end(),
                            [&](const TeamAt& team) { return fateAt(team) == first; }))
                continue;
            for (const TeamAt& team : run) fateAt(team) = Fate::Open;
            changed = true;
        }
    }
}

}  // namespace vexo
