// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/group/group_stage.h"

#include <algorithm>

#include "core/data/score_text.h"
#include "core/data/utf8.h"

namespace vexo {

namespace {

// An unplayed match in TallyTeam's arguments.
constexpr int kNotPlayed = 99;

// The first knockout round by its number of matches, as "выходит в ..." names it.
std::string roundName(const Tournament& tournament) {
    if (tournament.roundCount() == 0) return {};
    switch (const int matches = tournament.round(tournament.roundStage(0)).matchCount) {
        case 1:
            return "финал";
        case 2:
            return "полуфинал";
        case 4:
            return "четвертьфинал";
        default:
            return "1/" + std::to_string(matches) + " финала";
    }
}

// The place cell's text: the place, and the signs of what the place does not say by itself.
std::string placeCellText(const StandingRow& row) {
    if (row.place == 0) return {};
    std::string text = std::to_string(row.place);
    if (row.undecided) text += kUndecidedMark;
    return text;
}

// What a screen reader says of the place, at the end of the row's sentence.
std::string placeWords(const StandingRow& row) {
    if (row.place == 0) return {};
    std::string words = ", место " + std::to_string(row.place) + std::string(fateWords(row.fate));
    if (row.undecided) words += ", " + std::string(kUndecidedWords);
    return words;
}

}  // namespace

std::string StandingRow::placeCell() const {
    return placeCellText(*this) + std::string(place == 0 ? "" : fateMark(fate));
}

StandingTexts StandingRow::texts() const {
    return {std::to_string(figures.wins),
            std::to_string(draws),
            std::to_string(losses),
            std::to_string(figures.goalsFor) + " : " + std::to_string(figures.goalsAgainst),
            std::to_string(figures.points),
            placeCellText(*this),
            placeWords(*this)};
}

GroupStage::GroupStage(const Tournament& tournament, StageId id, const std::int16_t& showFlag,
                       UiPort& ui)
    : id_(id),
      table_(tournament.group(id)),
      tieBreak_(tournament.tieBreak()),
      firstRound_(roundName(tournament)),
      showFlag_(showFlag),
      ui_(ui) {}

void GroupStage::setBox(int box, std::string text) {
    text = fitToBox(std::move(text));
    std::string& current = boxes_.at(box);
    if (current == text) return;
    current = std::move(text);
    ui_.fieldChanged({id_, FieldRef::Kind::ScoreBox, box});
    scoreCheck(box);
}

void GroupStage::focusBox(int box) {
    if (shown()) ui_.moveFocus({id_, FieldRef::Kind::ScoreBox, box});
}

void GroupStage::focusSave() {
    if (shown()) ui_.moveFocus({id_, FieldRef::Kind::SaveButton});
}

void GroupStage::scoreCheck(int ownBox) {
    const int row = ownBox / 2;
    const int partnerBox = ownBox ^ 1;
    if (boxes_[partnerBox].empty()) {
        focusBox(partnerBox);
        return;
    }
    // Copies: the message box below runs an event loop before the check ends.
    const std::optional<int> g = scoreValue(Text0(row));
    if (!g) {
        focusBox(2 * row);
        ui_.showMessage(messageOwner(id_, shown()), std::string(kIncorrectInput));
        return;
    }
    const std::optional<int> h = scoreValue(Text1(row));
    if (!h) {
        focusBox(2 * row + 1);
        ui_.showMessage(messageOwner(id_, shown()), std::string(kIncorrectInput));
        return;
    }
    setCell(2 * row, {*g, *h});
    setCell(2 * row + 1, {*h, *g});
    RecalcMatch(row);
    // The row's first box leads to its second, whether or not the row was played: the text
    // selected where the focus lands is this row's, so a correction typed digit by digit
    // changes this row only. The second box completes the row and leads to the next one.
    if (ownBox == 2 * row) {
        focusBox(2 * row + 1);
    } else if (row > kGroupRows - 2) {
        focusSave();
    } else {
        focusBox(2 * (row + 1));
    }
}

void GroupStage::setCell(int index, CellGoals goals) {
    cellGoals_.at(index) = goals;
    std::string text = std::to_string(goals.own) + ":" + std::to_string(goals.against);
    std::string& cell = cells_.at(index);
    if (cell == text) return;
    cell = std::move(text);
    ui_.fieldChanged({id_, FieldRef::Kind::Cell, index});
}

CellPlace cellPlaceOf(const GroupTable& table, int index) {
    const Fixture& f = table.fixtures.at(index / 2);
    return index % 2 == 0 ? CellPlace{f.first, f.second} : CellPlace{f.second, f.first};
}

CellPlace GroupStage::cellPlace(int index) const {
    return cellPlaceOf(table_, index);
}

int GroupStage::cellOf(int slot, int opponent) const {
    for (int index = 0; index < kBoxCount; ++index) {
        const CellPlace place = cellPlace(index);
        if (place.row == slot && place.column == opponent) return index;
    }
    return -1;
}

void GroupStage::RecalcMatch(int row) {
    if (row < 0 || row >= kGroupRows) {
        ui_.showMessage(messageOwner(id_, shown()), std::string(kIncorrectInput));
        return;
    }
    const Fixture& f = table_.fixtures[row];
    const bool outermost = beginRecount();
    RecalcTeam(std::min(f.first, f.second));
    RecalcTeam(std::max(f.first, f.second));
    endRecount(outermost);
}

void GroupStage::RecalcTeam(int slot) {
    if (slot < 0 || slot >= kGroupTeams) {
        ui_.showMessage(messageOwner(id_, shown()), std::string(kIncorrectInput));
        return;
    }
    std::array<int, 3> own{};
    std::array<int, 3> opp{};
    int k = 0;
    for (int opponent = 0; opponent < kGroupTeams; ++opponent) {
        if (opponent == slot) continue;
        if (const std::optional<CellGoals>& goals = cellGoals_[cellOf(slot, opponent)]) {
            own[k] = goals->own;
            opp[k] = goals->against;
        } else {
            own[k] = opp[k] = kNotPlayed;
        }
        ++k;
    }
    TallyTeam(own[0], own[1], own[2], opp[0], opp[1], opp[2], slot);
}

void GroupStage::TallyTeam(int own1, int own2, int own3, int opp1, int opp2, int opp3, int slot) {
    if (slot < 0 || slot >= kGroupTeams) return;
    const bool outermost = beginRecount();
    const std::array<int, 3> own = {own1, own2, own3};
    const std::array<int, 3> opp = {opp1, opp2, opp3};
    int wins = 0, draws = 0, losses = 0;
    StandingRow& row = standings_[slot];
    TeamFigures& figures = row.figures;
    figures = {};
    for (int k = 0; k < 3; ++k) {
        if (own[k] == kNotPlayed) continue;
        figures.goalsFor += own[k];
        figures.goalsAgainst += opp[k];
        if (own[k] > opp[k]) {
            ++wins;
        } else if (own[k] == opp[k]) {
            ++draws;
        } else {
            ++losses;
        }
    }
    figures.points = 3 * wins + draws;
    figures.wins = wins;
    row.draws = draws;
    row.losses = losses;
    rank();
    endRecount(outermost);
}

// A recount rewrites a row more than once (its figures, then the places after each team), so
// the views hear of it once, at the end of the outermost recount, and only if it changed.
bool GroupStage::beginRecount() {
    if (recounting_) return false;
    recounting_ = true;
    standingsBefore_ = standings_;
    return true;
}

void GroupStage::endRecount(bool outermost) {
    if (!outermost) return;
    if (placesCounted_) placesCounted_();
    recounting_ = false;
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        if (standings_[slot] != standingsBefore_[slot])
            ui_.fieldChanged({id_, FieldRef::Kind::Standing, slot});
    }
}

// Places by the championship's criteria: the figures the labels show, and the played matches
// of the cross table for the head-to-head ones.
void GroupStage::rank() {
    GroupRankingInput input{{}, {}, table_.fixedRank, {}};
    for (int slot = 0; slot < kGroupTeams; ++slot) input.figures[slot] = standings_[slot].figures;
    for (int row = 0; row < kGroupRows; ++row) {
        const std::optional<CellGoals>& goals = cellGoals_[2 * row];
        if (!goals) continue;
        const Fixture& f = table_.fixtures[row];
        input.played.push_back({f.first, f.second, goals->own, goals->against});
    }
    for (const std::string& name : levelOrder_) {
        for (int slot = 0; slot < kGroupTeams; ++slot)
            if (nameA(slot) == name) input.settled.push_back(slot);
    }
    const GroupRanking ranking = rankGroup(input, tieBreak_);
    level_ = ranking.level;
    levelUnsettled_ = {};
    if (!ranking.settled) {
        for (const std::vector<int>& run : level_)
            for (int slot : run) levelUnsettled_[static_cast<std::size_t>(slot)] = true;
    }
    for (int i = 0; i < kGroupTeams; ++i) {
        standings_[i].place = ranking.place[i];
        standings_[i].placeColour = colourOf(ranking.place[i]);
    }
    for (std::vector<int>& run : level_) {
        std::sort(run.begin(), run.end(),
                  [&](int a, int b) { return standings_[a].place < standings_[b].place; });
    }
    markUndecided();
}

void GroupStage::markUndecided() {
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        StandingRow& row = standings_[slot];
        row.undecided =
            levelUnsettled_[static_cast<std::size_t>(slot)] || (row.place == 3 && thirdUndecided_);
    }
}

// The order ranks at once what a recount would: the views hear of the rows it changed.
void GroupStage::setLevelOrder(std::vector<std::string> order) {
    levelOrder_ = std::move(order);
    if (standings_[0].place == 0) return;  // no places yet
    const bool outermost = beginRecount();
    rank();
    endRecount(outermost);
}

std::vector<std::string> GroupStage::teamNames() const {
    std::vector<std::string> names;
    for (int slot = 0; slot < kGroupTeams; ++slot) names.push_back(nameA(slot));
    return names;
}

void GroupStage::setThirdUndecided(bool undecided) {
    if (thirdUndecided_ == undecided) return;
    thirdUndecided_ = undecided;
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        if (standings_[slot].place != 3) continue;
        markUndecided();
        if (!recounting_) ui_.fieldChanged({id_, FieldRef::Kind::Standing, slot});
    }
}

PlaceColour GroupStage::colourOf(int place) const {
    if (table_.placeGoesOn.at(static_cast<std::size_t>(place - 1))) return PlaceColour::Red;
    return place == 3 && thirdGoesOn_ ? PlaceColour::Third : PlaceColour::Blue;
}

// Inside a recount the views hear of the change at its end, with the rest of the row.
void GroupStage::setGoingOn(bool thirdGoesOn, const std::array<Fate, kGroupTeams>& fates) {
    thirdGoesOn_ = thirdGoesOn;
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        StandingRow& row = standings_[slot];
        const StandingRow before = row;
        if (row.place == 3) row.placeColour = colourOf(3);
        row.fate = fates[slot];
        if (!recounting_ && row != before) ui_.fieldChanged({id_, FieldRef::Kind::Standing, slot});
    }
}

GroupSoFar GroupStage::soFar() const {
    GroupSoFar group;
    for (int row = 0; row < kGroupRows; ++row) {
        const std::optional<CellGoals>& goals = cellGoals_[2 * row];
        if (!goals) continue;
        group.outcomes[row] = goals->own > goals->against    ? Outcome::FirstWins
                              : goals->own == goals->against ? Outcome::Draw
                                                             : Outcome::SecondWins;
    }
    for (int slot = 0; slot < kGroupTeams; ++slot) {
        group.places[slot] = standings_[slot].place;
        group.figures[slot] = standings_[slot].figures;
    }
    return group;
}

std::string GroupStage::placeNote(int slot) const {
    switch (standings_.at(slot).placeColour) {
        case PlaceColour::Red:
            return "выходит в " + firstRound_;
        case PlaceColour::Third:
            return "третье место, выходит в " + firstRound_;
        case PlaceColour::Blue:
        case PlaceColour::Default:
            break;
    }
    return {};
}

}  // namespace vexo
