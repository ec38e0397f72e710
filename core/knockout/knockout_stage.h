// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/tournament.h"
#include "core/ports/user_interface.h"

namespace vexo {

struct ScoreBox {
    std::string text;
    bool enabled = true;
};

struct KnockoutSlot {
    std::string name;
    FlagCode flag;

    friend bool operator==(const KnockoutSlot&, const KnockoutSlot&) = default;
};

// The state and score rule of one knockout window (a round: quarter-finals, semi-finals, final).
// Match m's boxes txt(m+1)(0..3) are box indexes 4m..4m+3: the two scores, then the two
// penalty scores; it is played between slots 2m and 2m+1.
class KnockoutStage {
public:
    static constexpr int kBoxesPerMatch = vexo::kBoxesPerMatch;
    // The box of match m holding the score (penalty score) of its upper (side 0) or lower slot.
    static constexpr int scoreBox(int match, int side) { return kBoxesPerMatch * match + side; }
    static constexpr int penaltyBox(int match, int side) { return scoreBox(match, side) + 2; }

    KnockoutStage(const Tournament& tournament, StageId id, const std::int16_t& showFlag,
                  UiPort& ui);

    StageId id() const { return id_; }
    const KnockoutTable& table() const { return table_; }
    int matchCount() const { return table_.matchCount; }
    int boxCount() const { return kBoxesPerMatch * matchCount(); }
    int slotCount() const { return 2 * matchCount(); }

    const ScoreBox& box(int box) const { return boxes_.at(box); }
    // The change of a box: stores the text and, if it differs, runs the score rule.
    void setBox(int box, std::string text);
    // The user typed a box's text over itself: the score rule runs as for a change.
    void retype(int box) { scoreRule(box); }

    const KnockoutSlot& slot(int k) const { return slots_.at(k); }
    void setSlot(int k, const KnockoutSlot& team);

    // The slot that won match m, by score and, when level, by penalties; -1 if undecided.
    int winnerSlot(int match) const;

private:
    bool shown() const { return showFlag_ == kTrue; }
    void focus(int box);
    void scoreRule(int box);
    // While the window shows, the shoot-out boxes of a match take input from now on.
    void openPenalties(int match);

    StageId id_;
    const KnockoutTable& table_;
    const std::int16_t& showFlag_;
    UiPort& ui_;
    std::vector<ScoreBox> boxes_;
    std::vector<KnockoutSlot> slots_;
};

}  // namespace vexo
