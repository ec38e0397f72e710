// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/core_snapshot.h"

namespace vexo::model {

namespace {

Colour colourOf(PlaceColour c) {
    return c == PlaceColour::Red     ? Colour::Red
           : c == PlaceColour::Blue  ? Colour::Blue
           : c == PlaceColour::Third ? Colour::Third
                                     : Colour::None;
}

GroupWindow readGroup(const GroupStage& g) {
    GroupWindow out;
    for (int i = 0; i < 12; ++i) {
        out.boxes[i] = g.box(i);
        out.cells[i] = g.cell(i);
    }
    for (int s = 0; s < 4; ++s) {
        const vexo::StandingRow& row = g.standing(s);
        const vexo::StandingTexts t = row.texts();
        out.standings[s] = {
            t.wins, t.draws, t.losses, t.goals, t.points, t.place, colourOf(row.placeColour)};
    }
    return out;
}

KnockoutWindow readKnockout(const KnockoutStage& k) {
    KnockoutWindow out(k.matchCount());
    for (int b = 0; b < k.boxCount(); ++b) {
        out.boxes[b] = k.box(b).text;
        out.enabled[b] = k.box(b).enabled;
    }
    for (int s = 0; s < k.slotCount(); ++s) {
        out.slots[s] = {k.slot(s).name, std::string(k.slot(s).flag)};
    }
    return out;
}

}  // namespace

ProgramState snapshot(Championship& app) {
    const Tournament& t = app.tournament();
    std::vector<int> matches;
    for (int r = 0; r < t.roundCount(); ++r) matches.push_back(t.round(t.roundStage(r)).matchCount);
    ProgramState state(t.groupCount(), matches);
    for (StageId s : t.stageIds()) {
        state.flags[indexOf(s)] = app.showFlag(s);
        state.tabPressed[indexOf(s)] = app.tabPressed(s);
    }
    for (std::size_t w = 0; w < state.exists.size(); ++w) {
        const WindowId id = state.windowAt(static_cast<int>(w));
        state.exists[w] = app.windowExists(id);
        state.visible[w] = app.windowVisible(id);
    }
    for (int g = 0; g < t.groupCount(); ++g) {
        const StageId id = t.groupStage(g);
        if (state.exists[indexOf(id)]) state.groups[g] = readGroup(app.group(id));
    }
    for (int r = 0; r < t.roundCount(); ++r) {
        const StageId id = t.roundStage(r);
        if (state.exists[indexOf(id)]) state.knockouts[r] = readKnockout(app.knockout(id));
    }
    return state;
}

}  // namespace vexo::model
