// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "tests/model/model.h"
#include "tests/model/text_rules.h"

// The score rule of the knockout boxes, and the seeding of each round from the group places and
// the matches before it, as the championship's bracket says.
namespace vexo::model {

void Model::knockoutRule(StageId stage, int box) {
    KnockoutWindow& k = knockout(stage);
    const int base = box / 4 * 4;
    const int i = box % 4;
    const int partner = base + (i ^ 1);
    const bool isShown = shown(stage);
    // The focus cannot go to a disabled box: such a move is not asked for.
    const auto focusBox = [&](int b) {
        if (isShown && k.enabled[b]) focus({stage, FieldRef::Kind::ScoreBox, b});
    };
    const std::string t = k.boxes[box];
    if (t.empty()) {
        focusBox(box);
        return;
    }
    const std::string p = k.boxes[partner];
    const bool closesPair = i == 1 || i == 3;
    const bool level = t == p;
    const auto focusNextMatch = [&, this] {
        const int next = base + 4;
        if (next < static_cast<int>(k.boxes.size())) {
            focusBox(next);
        } else if (isShown) {
            focus({stage, FieldRef::Kind::SaveButton, 0});
        }
    };
    if (!isScore(t)) message();
    if (level && isShown) {
        k.enabled[base + 2] = true;
        k.enabled[base + 3] = true;
    }
    if (isScore(t)) {
        // A digit leads on through its own match, however often it was typed before: from a
        // pair's first box to its second; from a closing box back to an empty partner, to the
        // shoot-out when level, and only then to the next match.
        if (!closesPair || p.empty()) {
            focusBox(partner);
        } else if (level) {
            focusBox(base + 2);
        } else {
            focusNextMatch();
        }
    } else if (level) {
        focusBox(base + 2);
    } else if (closesPair) {
        focusNextMatch();
    }
}

// Each slot of the round takes its team where its source has one: the team a group places so
// (a group without places leaves the slot as it was), the third-placed team the combination
// table puts in its column (while a group has no places, the slot stays as it was), the winner or
// the loser of a match of an earlier round that its scores, or else its penalties, decide (an
// undecided one leaves it as it was).
void Model::seed(int round) {
    KnockoutWindow& target = knockout(rules_.roundStage(round));
    const std::vector<SlotFrom>& sources = rules_.rounds[round];
    std::vector<int> columns;
    if (std::any_of(sources.begin(), sources.end(),
                    [](const SlotFrom& f) { return f.kind == SlotFrom::Kind::BestThird; })) {
        std::vector<const GroupWindow*> groups;
        for (int g = 0; g < rules_.groupCount(); ++g) groups.push_back(&group(stageAtIndex(g)));
        columns = thirdsColumns(groups, rules_);
    }
    for (std::size_t k = 0; k < sources.size(); ++k) {
        const SlotFrom& from = sources[k];
        if (from.kind == SlotFrom::Kind::GroupPlace || from.kind == SlotFrom::Kind::BestThird) {
            const bool third = from.kind == SlotFrom::Kind::BestThird;
            if (third && columns.empty()) continue;
            const int g = third ? columns[from.which - 1] : from.from;
            const std::string place = third ? "3" : std::to_string(from.which);
            const GroupWindow& window = group(stageAtIndex(g));
            for (int r = 0; r < 4; ++r) {
                if (placeNumber(window.standings[r].LebM) == place)
                    target.slots[k] = rules_.groups[g].teams[r];
            }
            continue;
        }
        const KnockoutWindow& source = knockout(rules_.roundStage(from.from));
        const std::string* box = &source.boxes[4 * from.which];
        int verdict = compareNumbers(box[0], box[1]);
        if (verdict == 0) verdict = compareNumbers(box[2], box[3]);
        if (verdict == 0) continue;
        const bool firstGoesOn = verdict > 0;
        const bool takesFirst = from.kind == SlotFrom::Kind::Winner ? firstGoesOn : !firstGoesOn;
        target.slots[k] = source.slots[2 * from.which + (takesFirst ? 0 : 1)];
    }
}

void Model::seedThrough(StageId round) {
    for (int r = 0; r <= rules_.roundOf(round); ++r) seed(r);
}

}  // namespace vexo::model
