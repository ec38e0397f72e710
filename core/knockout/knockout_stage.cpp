// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/knockout/knockout_stage.h"

#include "core/data/score_text.h"
#include "core/data/utf8.h"

namespace vexo {

KnockoutStage::KnockoutStage(const Tournament& tournament, StageId id, const std::int16_t& showFlag,
                             UiPort& ui)
    : id_(id),
      table_(tournament.round(id)),
      showFlag_(showFlag),
      ui_(ui),
      boxes_(static_cast<std::size_t>(boxCount())),
      slots_(static_cast<std::size_t>(slotCount())) {
    for (int b = 0; b < boxCount(); ++b) boxes_[b].enabled = b % kBoxesPerMatch < 2;
}

void KnockoutStage::setBox(int box, std::string text) {
    text = fitToBox(std::move(text));
    std::string& current = boxes_.at(box).text;
    if (current == text) return;
    current = std::move(text);
    ui_.fieldChanged({id_, FieldRef::Kind::ScoreBox, box});
    scoreRule(box);
}

// A disabled box cannot take the focus; asking for it would do nothing.
void KnockoutStage::focus(int box) {
    if (!shown()) return;
    if (box >= boxCount()) {
        ui_.moveFocus({id_, FieldRef::Kind::SaveButton});
    } else if (boxes_[box].enabled) {
        ui_.moveFocus({id_, FieldRef::Kind::ScoreBox, box});
    }
}

// The focus walks a match as it is typed, whether or not it was played: the first box of a
// pair leads to the second; a closing box leads to its partner while that is empty, to the
// shoot-out while the score is level, and else to the next match's first box (or Save). So after
// a digit the text selected where the focus lands belongs to the match being typed, until it
// is complete. A wrong text is told; then the focus goes to the shoot-out when the pair is
// level, or from a closing box to the next match, and else stays.
void KnockoutStage::scoreRule(int box) {
    const int base = box - box % kBoxesPerMatch;
    const int match = base / kBoxesPerMatch;
    const int i = box % kBoxesPerMatch;
    const int partner = base + (i ^ 1);
    const bool closing = i % 2 == 1;
    const int next = base + kBoxesPerMatch;  // the next match's first box, or Save after the last
    const std::string t = boxes_[box].text;  // copies: the message box runs an event loop
    if (t.empty()) {
        focus(box);
        return;
    }
    const std::string p = boxes_[partner].text;
    const bool level = t == p;
    if (isValidScore(t)) {
        if (level) openPenalties(match);
        if (!closing || p.empty()) {
            focus(partner);
        } else {
            focus(level ? penaltyBox(match, 0) : next);
        }
        return;
    }
    ui_.showMessage(messageOwner(id_, shown()), std::string(kIncorrectInput));
    if (level) {
        openPenalties(match);
        focus(penaltyBox(match, 0));
    } else if (closing) {
        focus(next);
    }
}

void KnockoutStage::openPenalties(int match) {
    if (!shown()) return;
    for (int side = 0; side < 2; ++side) {
        ScoreBox& penalty = boxes_[penaltyBox(match, side)];
        if (penalty.enabled) continue;
        penalty.enabled = true;
        ui_.fieldChanged({id_, FieldRef::Kind::ScoreBox, penaltyBox(match, side)});
    }
}

void KnockoutStage::setSlot(int k, const KnockoutSlot& team) {
    KnockoutSlot& slot = slots_.at(k);
    if (slot == team) return;
    slot = team;
    ui_.fieldChanged({id_, FieldRef::Kind::Slot, k});
}

int KnockoutStage::winnerSlot(int match) const {
    const int base = kBoxesPerMatch * match;
    const auto value = [&](int i) { return readNumber(boxes_.at(base + i).text); };
    for (int pair = 0; pair < 4; pair += 2) {
        if (value(pair) > value(pair + 1)) return 2 * match;
        if (value(pair + 1) > value(pair)) return 2 * match + 1;
    }
    return -1;
}

}  // namespace vexo
