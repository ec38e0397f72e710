#include "core/group/group_stage.h"

#include <algorithm>

#include "core/data/score_text.h"
#include "core/data/utf8.h"

namespace vexo {

GroupStage::GroupStage(StageId id, const std::int16_t& showFlag, UiPort& ui)
    : id_(id), table_(groupTable(id)), showFlag_(showFlag), ui_(ui) {}

void GroupStage::setBox(int box, std::string text) {
    text = fitToBox(std::move(text));
    std::string& current = boxes_.at(box);
    if (current == text) return;
    current = std::move(text);
    ui_.fieldChanged({id_, FieldRef::Kind::ScoreBox, static_cast<std::int16_t>(box)});
    scoreCheck(box);
}

void GroupStage::focusBox(int box) {
    if (shown()) ui_.moveFocus({id_, FocusTarget::Kind::ScoreBox, static_cast<std::int16_t>(box)});
}

void GroupStage::focusSave() {
    if (shown()) ui_.moveFocus({id_, FocusTarget::Kind::SaveButton, 0});
}

void GroupStage::scoreCheck(int ownBox) {
    const int row = ownBox / 2;
    const int partnerBox = ownBox ^ 1;
    if (boxes_[partnerBox].empty()) {
        focusBox(partnerBox);
        return;
    }
    // Copies: the message box below runs an event loop before the check ends.
    const std::string g = Text0(row);
    const std::string h = Text1(row);
    if (!isValidScore(g)) {
        focusBox(2 * row);
        ui_.showMessage(std::string(kIncorrectInput));
        return;
    }
    if (!isValidScore(h)) {
        focusBox(2 * row + 1);
        ui_.showMessage(std::string(kIncorrectInput));
        return;
    }
    setCell(2 * row, g + ":" + h);
    setCell(2 * row + 1, h + ":" + g);
    RecalcMatch(static_cast<std::int16_t>(row));
    if (row > kGroupRows - 2) {
        focusSave();
    } else {
        focusBox(2 * (row + 1));
    }
}

void GroupStage::setCell(int index, std::string text) {
    std::string& cell = cells_.at(index);
    if (cell == text) return;
    cell = std::move(text);
    ui_.fieldChanged({id_, FieldRef::Kind::Cell, static_cast<std::int16_t>(index)});
}

int GroupStage::cellOf(int slot, int opponent) const {
    for (int row = 0; row < kGroupRows; ++row) {
        const Fixture& f = table_.fixtures[row];
        if (f.first == slot && f.second == opponent) return 2 * row;
        if (f.second == slot && f.first == opponent) return 2 * row + 1;
    }
    return -1;
}

void GroupStage::RecalcMatch(std::int16_t row) {
    if (row < 0 || row >= kGroupRows) {
        ui_.showMessage(std::string(kIncorrectInput));
        return;
    }
    const Fixture& f = table_.fixtures[row];
    RecalcTeam(std::min(f.first, f.second));
    RecalcTeam(std::max(f.first, f.second));
}

void GroupStage::RecalcTeam(std::int16_t slot) {
    if (slot < 0 || slot >= kGroupTeams) {
        ui_.showMessage(std::string(kIncorrectInput));
        return;
    }
    std::array<std::int16_t, 3> own{};
    std::array<std::int16_t, 3> opp{};
    int k = 0;
    for (int opponent = 0; opponent < kGroupTeams; ++opponent) {
        if (opponent == slot) continue;
        const std::string& text = cells_[cellOf(slot, opponent)];
        if (text.empty()) {
            own[k] = opp[k] = kNotPlayed;
        } else {
            own[k] = static_cast<std::int16_t>(numericValue(text.substr(0, 1)));
            opp[k] = static_cast<std::int16_t>(numericValue(text.substr(text.size() - 1)));
        }
        ++k;
    }
    TallyTeam(own[0], own[1], own[2], opp[0], opp[1], opp[2], slot);
}

void GroupStage::TallyTeam(std::int16_t own1, std::int16_t own2, std::int16_t own3,
                           std::int16_t opp1, std::int16_t opp2, std::int16_t opp3,
                           std::int16_t slot) {
    if (slot < 0 || slot >= kGroupTeams) return;
    const std::array<std::int16_t, 3> own = {own1, own2, own3};
    const std::array<std::int16_t, 3> opp = {opp1, opp2, opp3};
    std::int16_t wins = 0, draws = 0, losses = 0, goalsFor = 0, goalsAgainst = 0;
    for (int k = 0; k < 3; ++k) {
        if (own[k] == kNotPlayed) continue;
        goalsFor = static_cast<std::int16_t>(goalsFor + own[k]);
        goalsAgainst = static_cast<std::int16_t>(goalsAgainst + opp[k]);
        if (own[k] > opp[k]) {
            ++wins;
        } else if (own[k] == opp[k]) {
            ++draws;
        } else {
            ++losses;
        }
    }
    StandingRow& row = standings_[slot];
    row.lebV = std::to_string(wins);
    row.lebN = std::to_string(draws);
    row.lebP = std::to_string(losses);
    row.lebG = std::to_string(goalsFor) + " : " + std::to_string(goalsAgainst);
    row.lebO = std::to_string(3 * wins + draws);
    ui_.fieldChanged({id_, FieldRef::Kind::Standing, slot});
    rank();
}

// Places from the label texts alone: points, then goal difference, then goals for, then the
// lower slot. There is no head-to-head criterion.
void GroupStage::rank() {
    struct Figures {
        double points, goalsFor, difference;
    };
    std::array<Figures, kGroupTeams> fig{};
    std::array<std::int16_t, kGroupTeams> place{};
    for (int i = 0; i < kGroupTeams; ++i) {
        const StandingRow& row = standings_[i];
        const std::string_view goals = row.lebG;
        const double goalsFor = numericValue(goals.substr(0, 2));
        const double against = numericValue(goals.substr(goals.size() < 2 ? 0 : goals.size() - 2));
        fig[i] = {numericValue(row.lebO), goalsFor, goalsFor - against};
        place[i] = kGroupTeams;
    }
    for (int i = 0; i < kGroupTeams; ++i) {
        for (int j = i + 1; j < kGroupTeams; ++j) {
            const Figures& a = fig[i];
            const Figures& b = fig[j];
            bool iAhead = true;
            if (a.points != b.points) {
                iAhead = a.points > b.points;
            } else if (a.difference != b.difference) {
                iAhead = a.difference > b.difference;
            } else if (a.goalsFor != b.goalsFor) {
                iAhead = a.goalsFor > b.goalsFor;
            }
            --place[iAhead ? i : j];
        }
    }
    for (int i = 0; i < kGroupTeams; ++i) {
        StandingRow& row = standings_[i];
        std::string text = std::to_string(place[i]);
        const PlaceColour colour = place[i] <= 2 ? PlaceColour::Red : PlaceColour::Blue;
        if (row.LebM == text && row.placeColour == colour) continue;
        row.LebM = std::move(text);
        row.placeColour = colour;
        ui_.fieldChanged({id_, FieldRef::Kind::Standing, static_cast<std::int16_t>(i)});
    }
}

}  // namespace vexo
