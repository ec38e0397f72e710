#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/data/tournament.h"
#include "core/ports/user_interface.h"

namespace vexo {

enum class PlaceColour : std::uint8_t { Default, Red, Blue };

// One standings row. Every figure lives only as the text of its label.
struct StandingRow {
    std::string lebV = "0", lebN = "0", lebP = "0", lebG = "0 : 0", lebO = "0", LebM;
    PlaceColour placeColour = PlaceColour::Default;
};

// The state and rules of one group window: twelve score boxes, the cross table and the
// standings. The four groups differ only by their table.
class GroupStage {
public:
    static constexpr int kBoxCount = 2 * kGroupRows;
    static constexpr std::int16_t kNotPlayed = 99;

    // showFlag is the group's show flag on the main window (-1 while this window shows).
    GroupStage(StageId id, const std::int16_t& showFlag, UiPort& ui);

    StageId id() const { return id_; }
    const GroupTable& table() const { return table_; }

    // Score boxes by box index: Text0(row) is 2*row, Text1(row) is 2*row+1 (also the file order).
    const std::string& box(int box) const { return boxes_.at(box); }
    // The change of a box: stores the text and, if it differs, runs the score check.
    void setBox(int box, std::string text);

    const std::string& Text0(int row) const { return boxes_.at(2 * row); }
    const std::string& Text1(int row) const { return boxes_.at(2 * row + 1); }
    const std::string& lebA(int row) const { return cells_.at(2 * row); }
    const std::string& lebB(int row) const { return cells_.at(2 * row + 1); }
    const std::string& cell(int index) const { return cells_.at(index); }
    std::string_view nameA(int slot) const { return table_.teams.at(slot).name; }
    Flag imgA(int slot) const { return table_.teams.at(slot).flag; }
    const StandingRow& standing(int slot) const { return standings_.at(slot); }

    void RecalcMatch(std::int16_t row);
    void RecalcTeam(std::int16_t slot);
    void TallyTeam(std::int16_t own1, std::int16_t own2, std::int16_t own3, std::int16_t opp1,
                   std::int16_t opp2, std::int16_t opp3, std::int16_t slot);

    // The cell index holding the result of slot against opponent, seen from slot.
    int cellOf(int slot, int opponent) const;

private:
    bool shown() const { return showFlag_ == kTrue; }
    void focusBox(int box);
    void focusSave();
    void scoreCheck(int ownBox);
    void setCell(int index, std::string text);
    void rank();

    StageId id_;
    const GroupTable& table_;
    const std::int16_t& showFlag_;
    UiPort& ui_;
    std::array<std::string, kBoxCount> boxes_;
    std::array<std::string, kBoxCount> cells_;
    std::array<StandingRow, kGroupTeams> standings_;
};

}  // namespace vexo
