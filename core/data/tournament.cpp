// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/tournament.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/data/description_defaults.h"
#include "core/data/moscow_time.h"
#include "core/data/shipped_data.h"

namespace vexo {

namespace {

constexpr int kBoxesPerGroupRow = 2;

std::string matchPath(std::size_t round, std::size_t match) {
    return "rounds[" + std::to_string(round) + "].matches[" + std::to_string(match) + "]: ";
}

// Why one slot cannot take its team as it says; empty when it can. The first round takes group
// places and best thirds, the later ones the winners and losers of earlier rounds, each once.
class SlotCheck {
public:
    explicit SlotCheck(const Description& d) : d_(d) {}

    std::string check(std::size_t round, const SlotSource& source) {
        const bool fromGroups =
            std::holds_alternative<GroupPlace>(source) || std::holds_alternative<BestThird>(source);
        if (round == 0 && !fromGroups) return "a slot of the first round takes a group's place";
        if (round > 0 && fromGroups)
            return "a slot after the first round takes a winner or a loser";
        if (const auto* place = std::get_if<GroupPlace>(&source)) {
            if (!places_.insert({place->group, place->place}).second) {
                return "a group's place goes on to one slot only";
            }
        } else if (const auto* third = std::get_if<BestThird>(&source)) {
            if (!d_.thirds) return "a best third needs the \"thirds\" block";
            if (!thirds_.insert(third->rank).second) return "a best third goes on to one slot only";
        } else if (const auto* winner = std::get_if<MatchWinner>(&source)) {
            if (!winners_.insert({winner->round, winner->match}).second) {
                return "a match's winner goes on to one slot only";
            }
        } else if (const auto* loser = std::get_if<MatchLoser>(&source)) {
            if (!losers_.insert({loser->round, loser->match}).second) {
                return "a match's loser goes on to one slot only";
            }
        }
        return {};
    }

    // The "third": K slots take the columns of the combination table, each once.
    bool thirdsComplete() const {
        const std::size_t columns = d_.thirds->combinations.front().thirds.size();
        return thirds_.size() == columns && *thirds_.rbegin() == static_cast<int>(columns);
    }
    bool winnerGoesOn(std::size_t round, std::size_t match) const {
        return winners_.count({static_cast<int>(round), static_cast<int>(match)}) != 0;
    }

private:
    const Description& d_;
    std::set<std::pair<int, int>> places_, winners_, losers_;
    std::set<int> thirds_;
};

// Any number of groups, then rounds that lead to one final: every winner goes on to a later
// round except the final's and those of matches for places, fed by losers.
std::string unfollowable(const Description& d) {
    if (d.rounds.empty()) return "rounds: must not be empty";
    if (d.groups.size() + d.rounds.size() > static_cast<std::size_t>(kMaxStages)) {
        return "more than " + std::to_string(kMaxStages) + " groups and rounds";
    }
    SlotCheck slots(d);
    for (std::size_t r = 0; r < d.rounds.size(); ++r) {
        if (d.rounds[r].matches.size() > static_cast<std::size_t>(kMaxRoundMatches)) {
            return "rounds[" + std::to_string(r) + "].matches: must have at most " +
                   std::to_string(kMaxRoundMatches) + " matches";
        }
        for (std::size_t m = 0; m < d.rounds[r].matches.size(); ++m) {
            for (const SlotEntry* slot :
                 {&d.rounds[r].matches[m].first, &d.rounds[r].matches[m].second}) {
                if (std::string why = slots.check(r, slot->source); !why.empty()) {
                    return matchPath(r, m) + why;
                }
            }
        }
    }
    if (d.thirds && !slots.thirdsComplete()) {
        return "thirds: the slots \"third\" must take 1 to " +
               std::to_string(d.thirds->combinations.front().thirds.size()) +
               ", the columns of the combination table, each once";
    }
    if (d.rounds.back().matches.size() != 1) {
        return "rounds[" + std::to_string(d.rounds.size() - 1) +
               "].matches: the last round is the final, of one match";
    }
    for (std::size_t r = 0; r + 1 < d.rounds.size(); ++r) {
        if (fedByLosers(d.rounds[r])) continue;
        for (std::size_t m = 0; m < d.rounds[r].matches.size(); ++m) {
            if (!slots.winnerGoesOn(r, m)) return matchPath(r, m) + "its winner goes on to no slot";
        }
    }
    return {};
}

ThirdsRule thirdsRule(const Description& d) {
    ThirdsRule rule;
    if (!d.thirds) return rule;
    rule.tieBreak = d.thirds->tieBreak;
    std::vector<int> fixedRank(d.teams.size(), 0);
    for (std::size_t i = 0; i < d.thirds->fixedOrder.size(); ++i) {
        fixedRank[static_cast<std::size_t>(d.thirds->fixedOrder[i])] = static_cast<int>(i);
    }
    for (const GroupEntry& g : d.groups) {
        std::array<int, kGroupTeams> ranks{};
        for (std::size_t s = 0; s < ranks.size(); ++s) {
            ranks[s] = fixedRank[static_cast<std::size_t>(g.teams[s])];
        }
        rule.fixedRank.push_back(ranks);
    }
    for (const ThirdsCombination& row : d.thirds->combinations) {
        std::vector<int> groups = row.groups;
        std::sort(groups.begin(), groups.end());
        rule.columns[groups] = row.thirds;
    }
    rule.count = static_cast<int>(d.thirds->combinations.front().thirds.size());
    return rule;
}

// By round, the number of its first match: matches are counted through the championship, the
// groups' first.
std::vector<int> firstMatchNumbers(const Description& d) {
    std::vector<int> numbers;
    int next = 1;
    for (const GroupEntry& g : d.groups) next += static_cast<int>(g.fixtures.size());
    for (const RoundEntry& r : d.rounds) {
        numbers.push_back(next);
        next += static_cast<int>(r.matches.size());
    }
    return numbers;
}

// Whether a slot names a winner or a loser of the round by the match's number: its label is
// the one the number gives ("49", "Пр. 61"), not one of the file's own ("II", "A").
bool numbersNamed(const Description& d, const std::vector<int>& firstNumbers, int round) {
    for (const RoundEntry& r : d.rounds) {
        for (const MatchEntry& m : r.matches) {
            for (const SlotEntry* slot : {&m.first, &m.second}) {
                const auto* winner = std::get_if<MatchWinner>(&slot->source);
                const auto* loser = std::get_if<MatchLoser>(&slot->source);
                const int from = winner ? winner->round : loser ? loser->round : -1;
                if (from == round &&
                    slot->label == defaultSlotLabel(slot->source, d.groups, firstNumbers))
                    return true;
            }
        }
    }
    return false;
}

// The main window's pictures keep 2000's names: its seven tabs Image1 to Image7, then the
// banner, the mascot and the logo Image8 to Image10. The tabs of further stages go on from
// Image11, so that no two pictures share a name.
std::string tabObjectName(int index) {
    constexpr int kTabsOf2000 = 7;
    constexpr int kOtherPictures = 3;
    return "Image" + std::to_string(index + 1 + (index < kTabsOf2000 ? 0 : kOtherPictures));
}

}  // namespace

std::variant<Tournament, DescriptionError> Tournament::build(const Description& d,
                                                             std::string_view fileName) {
    if (std::string why = unfollowable(d); !why.empty()) {
        return DescriptionError{std::string(fileName) + ": " + why};
    }
    Tournament t;
    t.id_ = d.id;
    t.name_ = d.name;
    t.mainCaption_ = d.mainCaption;
    t.bannerTitle_ = d.bannerTitle;
    t.competition_ = d.competition;
    t.hosts_ = d.hosts;
    t.championTitle_ = d.championTitle;
    t.emblem_ = d.emblem;
    t.tieBreak_ = d.tieBreak;
    t.thirds_ = thirdsRule(d);

    std::vector<int> fixedRank(d.teams.size(), 0);
    for (std::size_t i = 0; i < d.fixedOrder.size(); ++i) {
        fixedRank[static_cast<std::size_t>(d.fixedOrder[i])] = static_cast<int>(i);
    }
    int index = 0;
    auto addStage = [&](StageKind kind, std::string windowName, const StageTexts& texts,
                        int lines) {
        t.stageIds_.push_back(stageAtIndex(index));
        t.stages_.push_back({stageAtIndex(index), kind, std::move(windowName), tabObjectName(index),
                             texts.caption, texts.title, texts.tab, texts.resultsFile, lines});
        ++index;
    };
    for (const GroupEntry& g : d.groups) {
        GroupTable table{};
        for (std::size_t s = 0; s < table.teams.size(); ++s) {
            const TeamEntry& team = d.teams[static_cast<std::size_t>(g.teams[s])];
            table.teams[s] = {team.name, team.flag};
            table.fixedRank[s] = fixedRank[static_cast<std::size_t>(g.teams[s])];
        }
        for (std::size_t row = 0; row < table.fixtures.size(); ++row) {
            const GroupFixture& f = g.fixtures[row];
            MoscowKickoff shown = moscowKickoff(f.date, f.kickoff);
            table.fixtures[row] = {f.first,
                                   f.second,
                                   table.teams[static_cast<std::size_t>(f.first)].name + "–" +
                                       table.teams[static_cast<std::size_t>(f.second)].name,
                                   std::move(shown.date),
                                   std::move(shown.time),
                                   f.city};
        }
        t.groups_.push_back(std::move(table));
        addStage(StageKind::Group, "frmG_" + g.letter, g.texts, kBoxesPerGroupRow * kGroupRows);
    }
    const std::vector<int> firstNumbers = firstMatchNumbers(d);
    for (std::size_t r = 0; r < d.rounds.size(); ++r) {
        const RoundEntry& round = d.rounds[r];
        KnockoutTable table{static_cast<int>(round.matches.size()),
                            {},
                            fedByLosers(round),
                            numbersNamed(d, firstNumbers, static_cast<int>(r))};
        for (const MatchEntry& m : round.matches) {
            MoscowKickoff shown = moscowKickoff(m.date, m.kickoff);
            table.matches.push_back({std::move(shown.date),
                                     std::move(shown.time),
                                     m.city,
                                     firstNumbers[r] + static_cast<int>(table.matches.size()),
                                     {m.first.source, m.second.source},
                                     {m.first.label, m.second.label}});
        }
        addStage(StageKind::Knockout, round.window, round.texts, kBoxesPerMatch * table.matchCount);
        t.rounds_.push_back(std::move(table));
    }
    for (const MatchEntry& m : d.rounds.front().matches) {
        for (const SlotEntry* slot : {&m.first, &m.second}) {
            if (const auto* place = std::get_if<GroupPlace>(&slot->source)) {
                t.groups_[static_cast<std::size_t>(place->group)]
                    .placeGoesOn[static_cast<std::size_t>(place->place - 1)] = true;
            }
        }
    }
    // The windows' names are their object names, which a screen reader's script finds them by.
    const std::set<std::string> programWindows = {"frmFirst", "frmHlp", "frmAbout"};
    std::set<std::string> windows;
    for (std::size_t i = 0; i < t.stages_.size(); ++i) {
        const std::string& name = t.stages_[i].windowName;
        const bool own = programWindows.count(name) != 0;
        if (own || !windows.insert(name).second) {
            const std::string path = i < d.groups.size()
                                         ? "groups[" + std::to_string(i) + "].letter"
                                         : "rounds[" + std::to_string(i - d.groups.size()) + "]";
            return DescriptionError{
                std::string(fileName) + ": " + path + ": the window \"" + name + "\" " +
                (own ? "is the name of a window of the program's own" : "is named twice")};
        }
    }
    return t;
}

std::vector<Tournament::SlotPlace> Tournament::winnerTargets(StageId stage, int match) const {
    std::vector<SlotPlace> targets;
    for (int r = 0; r < roundCount(); ++r) {
        const KnockoutTable& table = rounds_[static_cast<std::size_t>(r)];
        for (std::size_t m = 0; m < table.matches.size(); ++m) {
            for (std::size_t side = 0; side < 2; ++side) {
                const auto* winner = std::get_if<MatchWinner>(&table.matches[m].sources[side]);
                if (winner && roundStage(winner->round) == stage && winner->match == match) {
                    targets.push_back({roundStage(r), static_cast<int>(2 * m + side)});
                }
            }
        }
    }
    return targets;
}

const Tournament& euro2000() {
    static const Tournament kEuro2000 = [] {
        for (const ShippedDescription& shipped : shippedDescriptions()) {
            if (shipped.fileName != "euro2000.json") continue;
            auto description = parseDescription(shipped.text, shipped.fileName, isShippedFlag);
            if (auto* d = std::get_if<Description>(&description)) {
                auto built = Tournament::build(*d, shipped.fileName);
                if (auto* t = std::get_if<Tournament>(&built)) return std::move(*t);
            }
        }
        throw std::logic_error("the built-in championship does not read");
    }();
    return kEuro2000;
}

}  // namespace vexo
