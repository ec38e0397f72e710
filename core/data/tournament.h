// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/data/description.h"
#include "core/data/stage.h"
#include "core/data/team.h"

// The fixed facts of a championship, as the windows show them, built from its description.
// All texts are UTF-8. Stages are numbered groups first, then the rounds in the order they are
// played; a Tournament never changes once built, so views may keep references into it.
namespace vexo {

// Every group has four teams, who meet once each.
inline constexpr int kGroupTeams = 4;
inline constexpr int kGroupRows = 6;
// A knockout match's score boxes: the two scores, then the two penalty scores.
inline constexpr int kBoxesPerMatch = 4;
// No round has more matches: the journal keeps 64 boxes of a stage, four a match.
inline constexpr int kMaxRoundMatches = 16;

struct Fixture {
    int first;                              // slot of the first-named team
    int second;                             // slot of the second-named team
    std::string caption, date, time, city;  // date and time in Moscow
};

struct GroupTable {
    std::array<Team, kGroupTeams> teams;
    std::array<Fixture, kGroupRows> fixtures;
    std::array<int, kGroupTeams> fixedRank;  // each slot's place in the fixed order (0 first)
    // By place (0 for the winner): whether a slot of the first knockout round takes the team so
    // placed. A third that goes through among the best thirds is not counted here.
    std::array<bool, kGroupTeams> placeGoesOn;
};

struct KnockoutMatchInfo {
    std::string date, time, city;           // date and time in Moscow
    int number;                             // counted through the championship, groups first
    std::array<SlotSource, 2> sources;      // indexes of the description's groups and rounds
    std::array<std::string, 2> seedLabels;  // "B2", "II", "A"
};

struct KnockoutTable {
    int matchCount;
    std::vector<KnockoutMatchInfo> matches;
    // Every slot takes a loser of an earlier match, as the match for third place's do: a round
    // for places, outside the bracket.
    bool forPlaces = false;
    // A later slot names a winner or a loser of this round by its match's number ("49",
    // "Пр. 61"), so the round's window shows each match's number.
    bool numbersNamed = false;
};

// How the best third-placed teams across the groups are ranked and where they play.
struct ThirdsRule {
    std::vector<Criterion> tieBreak;                      // no head-to-head criteria
    std::vector<std::array<int, kGroupTeams>> fixedRank;  // by group and slot
    // By the groups whose thirds go through (indexes, ascending): for each column K - 1 of the
    // slots "third": K, the group whose third takes it.
    std::map<std::vector<int>, std::vector<int>> columns;
    int count = 0;  // how many go through; 0: none do
};

enum class StageKind : std::uint8_t { Group, Knockout };

// Every fact that differs from one stage to the next.
struct StageFacts {
    StageId id;
    StageKind kind;
    std::string windowName;  // frmG_A ... frmG_1, unique
    std::string tabName;     // Image1 ... on the main window, past the other pictures' names
    std::string caption;     // window caption
    std::string title;       // title label (and the group's name in its cross table)
    std::string tabText;     // drawn on the stage tab
    std::string fileName;    // results file in the championship's data folder
    int lineCount;           // lines of the results file: one per score box
};

class Tournament {
public:
    // The championship a description gives, or why the program cannot follow it.
    static std::variant<Tournament, DescriptionError> build(const Description& description,
                                                            std::string_view fileName);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& mainCaption() const { return mainCaption_; }
    const std::string& bannerTitle() const { return bannerTitle_; }
    const std::string& competition() const { return competition_; }
    const std::vector<std::string>& hosts() const { return hosts_; }
    // The line above the champion's name: "ЧЕМПИОН ЕВРОПЫ".
    const std::string& championTitle() const { return championTitle_; }
    // The championship's emblem picture (resources/emblems/NAME.svg); empty when it has none.
    const std::string& emblem() const { return emblem_; }

    int stageCount() const { return static_cast<int>(stages_.size()); }
    const std::vector<StageFacts>& stages() const { return stages_; }
    // Every stage, in the championship's order.
    const std::vector<StageId>& stageIds() const { return stageIds_; }
    const StageFacts& stage(StageId id) const { return stages_.at(indexOf(id)); }
    StageId stageAt(int index) const { return stages_.at(static_cast<std::size_t>(index)).id; }
    bool isGroup(StageId id) const { return stage(id).kind == StageKind::Group; }

    int groupCount() const { return static_cast<int>(groups_.size()); }
    const GroupTable& group(StageId id) const { return groups_.at(indexOf(id)); }
    StageId groupStage(int group) const { return stageAt(group); }

    int roundCount() const { return static_cast<int>(rounds_.size()); }
    // Rounds by stage; roundIndex counts from the first knockout round.
    const KnockoutTable& round(StageId id) const { return rounds_.at(roundIndex(id)); }
    std::size_t roundIndex(StageId id) const {
        return static_cast<std::size_t>(indexOf(id) - groupCount());
    }
    StageId roundStage(int round) const { return stageAt(groupCount() + round); }
    // The last round, of one match: its winner is the champion.
    StageId finalStage() const { return stageIds_.back(); }
    // The fixed label beside a knockout slot, which says where its team comes from.
    const std::string& seedLabel(StageId stage, int slot) const {
        return round(stage)
            .matches.at(static_cast<std::size_t>(slot / 2))
            .seedLabels.at(static_cast<std::size_t>(slot % 2));
    }

    // The knockout slots the winner of a match goes on to.
    struct SlotPlace {
        StageId stage;
        int slot;
    };
    std::vector<SlotPlace> winnerTargets(StageId stage, int match) const;

    // What ranks the teams of a group, in order.
    const std::vector<Criterion>& tieBreak() const { return tieBreak_; }
    // The best third-placed teams; a championship without them has a count of 0.
    const ThirdsRule& thirds() const { return thirds_; }

private:
    Tournament() = default;

    std::string id_, name_, mainCaption_, bannerTitle_, competition_, championTitle_, emblem_;
    std::vector<std::string> hosts_;
    std::vector<StageFacts> stages_;
    std::vector<StageId> stageIds_;
    std::vector<GroupTable> groups_;
    std::vector<KnockoutTable> rounds_;
    std::vector<Criterion> tieBreak_;
    ThirdsRule thirds_;
};

// The 2000 championship, the program's own, from its shipped description.
const Tournament& euro2000();

inline constexpr std::string_view kIncorrectInput = "Incorrect data input";

}  // namespace vexo
