// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/data/tournament.h"
#include "core/group/fate.h"
#include "core/group/level_order.h"
#include "core/group/ranking.h"
#include "core/ports/user_interface.h"

namespace vexo {

// Red: the place goes through by itself; Third: a third place that goes through among the best
// thirds; Blue: out.
enum class PlaceColour : std::uint8_t { Default, Red, Blue, Third };

// The sign beside a place the results cannot decide, and what a screen reader says of it.
inline constexpr std::string_view kUndecidedMark = "*";
inline constexpr std::string_view kUndecidedWords = "место не определено результатами матчей";

// The texts of a standings row's labels.
struct StandingTexts {
    std::string wins, draws, losses, goals, points;
    std::string place;       // the place and the sign of a place the results leave open
    std::string placeWords;  // the end of the row's sentence: ", место 2, ..."; empty without
};

// One team's standings row: its figures and its place, as numbers.
struct StandingRow {
    TeamFigures figures;  // over the played matches
    int draws = 0, losses = 0;
    int place = 0;  // 1 to 4; 0 while no place is given
    PlaceColour placeColour = PlaceColour::Default;
    // The results cannot decide the place (or, for a third, its rank among the thirds) and the
    // fan has not settled it: the fixed order gives it.
    bool undecided = false;
    Fate fate = Fate::Open;

    // What the labels show; the one place the numbers become texts.
    StandingTexts texts() const;
    // What the place cell shows: the place, its sign of a place left open, its fate's sign.
    std::string placeCell() const;

    friend bool operator==(const StandingRow&, const StandingRow&) = default;
};

// A played match's goals as one cell of the cross table shows them: its row team's first.
struct CellGoals {
    int own, against;
};

// Where a cross-table cell stands: the row team's slot and the column team's slot.
struct CellPlace {
    int row, column;
};
// Where the cell of the given index stands in a group's cross table.
CellPlace cellPlaceOf(const GroupTable& table, int index);

// The state and rules of one group window: twelve score boxes, the cross table and the
// standings. The groups differ only by their table; the championship gives the ranking rules.
class GroupStage {
public:
    static constexpr int kBoxCount = 2 * kGroupRows;

    // showFlag is the group's show flag on the main window (-1 while this window shows).
    GroupStage(const Tournament& tournament, StageId id, const std::int16_t& showFlag, UiPort& ui);

    StageId id() const { return id_; }
    const GroupTable& table() const { return table_; }

    // Score boxes by box index: Text0(row) is 2*row, Text1(row) is 2*row+1 (also the file order).
    const std::string& box(int box) const { return boxes_.at(box); }
    // The change of a box: stores the text and, if it differs, runs the score check.
    void setBox(int box, std::string text);
    // The user typed a box's text over itself: the score check runs as for a change.
    void retype(int box) { scoreCheck(box); }

    const std::string& Text0(int row) const { return boxes_.at(2 * row); }
    const std::string& Text1(int row) const { return boxes_.at(2 * row + 1); }
    const std::string& lebA(int row) const { return cells_.at(2 * row); }
    const std::string& lebB(int row) const { return cells_.at(2 * row + 1); }
    // Cells by index, in the order of the boxes: lebA(row) is 2*row, lebB(row) is 2*row+1.
    const std::string& cell(int index) const { return cells_.at(index); }
    // The goals a cell shows; none while its match is not played.
    const std::optional<CellGoals>& cellGoals(int index) const { return cellGoals_.at(index); }
    CellPlace cellPlace(int index) const;
    // The cell index holding the result of slot against opponent, seen from slot.
    int cellOf(int slot, int opponent) const;

    const std::string& nameA(int slot) const { return table_.teams.at(slot).name; }
    FlagCode imgA(int slot) const { return table_.teams.at(slot).flag; }
    const StandingRow& standing(int slot) const { return standings_.at(slot); }
    // What the place of a slot means, in words, as its colour shows it: "выходит в
    // четвертьфинал"; empty for a place that goes out or is not given yet.
    std::string placeNote(int slot) const;
    // A slot's figures as its standings row shows them.
    const TeamFigures& figures(int slot) const { return standings_.at(slot).figures; }

    // Runs after every recount of the standings, before the views hear of it: the
    // championship's best thirds may have changed.
    void onPlacesCounted(std::function<void()> hook) { placesCounted_ = std::move(hook); }
    // Whether the group's third-placed team goes through among the best thirds; its colour
    // follows.
    void setThirdGoesOn(bool goesOn);
    // Whether the group's third-placed team is level with other thirds beyond the results.
    void setThirdUndecided(bool undecided);

    // The teams the results cannot separate, by slot, in their order now: each run of teams
    // level with each other, best place first. Empty when the results decide every place.
    const std::vector<std::vector<int>>& levelTeams() const { return level_; }
    // The fan's order of level teams (names), kept until another replaces it; it ranks them
    // while it names exactly the teams level (empty: none).
    const std::vector<std::string>& levelOrder() const { return levelOrder_; }
    void setLevelOrder(std::vector<std::string> order);
    // The names of the group's teams, by slot.
    std::vector<std::string> teamNames() const;
    // What the fates of the championship's teams read of this group.
    GroupSoFar soFar() const;
    // What the championship decides of the group: whether its third-placed team goes through
    // among the best thirds (its colour follows), and each slot's fate (its place cell shows it).
    void setGoingOn(bool thirdGoesOn, const std::array<Fate, kGroupTeams>& fates);

    void RecalcMatch(int row);
    void RecalcTeam(int slot);
    void TallyTeam(int own1, int own2, int own3, int opp1, int opp2, int opp3, int slot);

private:
    bool shown() const { return showFlag_ == kTrue; }
    void focusBox(int box);
    void focusSave();
    void scoreCheck(int ownBox);
    void setCell(int index, CellGoals goals);
    bool beginRecount();  // true for the outermost recount
    void endRecount(bool outermost);
    void rank();
    PlaceColour colourOf(int place) const;
    void markUndecided();

    StageId id_;
    const GroupTable& table_;
    const std::vector<Criterion>& tieBreak_;
    std::string firstRound_;  // the round the group's places go on to, as a sentence names it
    const std::int16_t& showFlag_;
    UiPort& ui_;
    std::array<std::string, kBoxCount> boxes_;
    std::array<std::string, kBoxCount> cells_;  // made from cellGoals_
    std::array<std::optional<CellGoals>, kBoxCount> cellGoals_;
    std::array<StandingRow, kGroupTeams> standings_;
    std::array<StandingRow, kGroupTeams> standingsBefore_;  // at the start of the recount
    bool recounting_ = false;
    bool thirdGoesOn_ = false;
    bool thirdUndecided_ = false;
    std::vector<std::vector<int>> level_;
    std::array<bool, kGroupTeams> levelUnsettled_{};  // by slot: level, and no order ranks it
    std::vector<std::string> levelOrder_;
    std::function<void()> placesCounted_;
};

}  // namespace vexo
