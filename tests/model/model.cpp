// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/model.h"

#include <algorithm>

#include "tests/model/text_rules.h"

// The main window, the life of the windows, and the results files.
namespace vexo::model {

std::string describe(const Effect& effect, const ChampionshipRules& rules) {
    if (effect.kind == Effect::Kind::Message) return "message \"" + effect.message + "\"";
    const FieldRef& f = effect.focus;
    if (f.kind == FieldRef::Kind::SaveButton) {
        return "focus " + rules.nameOf(f.stage) + " Save button";
    }
    return "focus " + rules.nameOf(f.stage) + " box " + std::to_string(f.index);
}

Model::Model(const ChampionshipRules& rules) : rules_(rules), state_(emptyState()) {}

ProgramState Model::emptyState() const {
    std::vector<int> matches;
    for (int r = 0; r < rules_.roundCount(); ++r) matches.push_back(rules_.matchesOf(r));
    ProgramState state(rules_.groupCount(), matches);
    state.exists[state.windowSlot(WindowId::Main)] = true;
    state.visible[state.windowSlot(WindowId::Main)] = true;
    return state;
}

bool Model::shown(StageId stage) const {
    return state_.flags[indexOf(stage)] == -1;
}

void Model::focus(const FieldRef& target) {
    effects.push_back({Effect::Kind::Focus, target, {}});
}

void Model::message() {
    effects.push_back({Effect::Kind::Message, {}, "Incorrect data input"});
}

GroupWindow& Model::group(StageId stage) {
    auto& window = state_.groups[indexOf(stage)];
    if (!window) {
        window.emplace();
        state_.exists[indexOf(stage)] = true;
    }
    return *window;
}

KnockoutWindow& Model::knockout(StageId stage) {
    const int round = rules_.roundOf(stage);
    auto& window = state_.knockouts[round];
    if (!window) {
        window.emplace(rules_.matchesOf(round));
        state_.exists[indexOf(stage)] = true;
        seedThrough(stage);
    }
    return *window;
}

void Model::ensureExists(StageId stage) {
    if (rules_.isGroup(stage)) {
        group(stage);
    } else {
        knockout(stage);
    }
}

void Model::hide(StageId stage) {
    ensureExists(stage);
    state_.visible[indexOf(stage)] = false;
}

void Model::show(StageId stage) {
    ensureExists(stage);
    state_.visible[indexOf(stage)] = true;
}

void Model::setBox(StageId stage, int box, const std::string& typed) {
    std::string text = fitted(typed);
    const bool inGroup = rules_.isGroup(stage);
    std::string& current = inGroup ? group(stage).boxes[box] : knockout(stage).boxes[box];
    if (current == text) return;
    if (!restoring_) {
        // The journal takes a stage whole: its other texts go in with the first change.
        if (std::none_of(journal_.begin(), journal_.end(),
                         [&](const Kept& k) { return k.stage == stage; })) {
            for (int other = 0; other < rules_.lineCount(stage); ++other) {
                const std::string& standing =
                    inGroup ? group(stage).boxes[other] : knockout(stage).boxes[other];
                if (other != box && !standing.empty())
                    journal_.push_back({stage, other, standing, false});
            }
        }
        std::erase_if(journal_, [&](const Kept& k) { return k.stage == stage && k.box == box; });
        journal_.push_back({stage, box, text, !loading_});
    }
    current = std::move(text);
    if (inGroup) {
        groupScoreCheck(stage, box);
    } else {
        knockoutRule(stage, box);
    }
}

// The first round takes its teams once its window is the one showing, later rounds before the
// other windows hide.
void Model::clickTab(StageId stage) {
    const bool wasShowing = state_.visible[indexOf(stage)];
    const bool firstRound = !rules_.isGroup(stage) && rules_.roundOf(stage) == 0;
    if (!rules_.isGroup(stage) && !firstRound) seedThrough(stage);
    for (int other = 0; other < rules_.stageCount(); ++other) {
        if (other == indexOf(stage)) continue;
        state_.tabPressed[other] = false;
        state_.flags[other] = 0;
        hide(stageAtIndex(other));
    }
    state_.flags[indexOf(stage)] = -1;
    state_.tabPressed[indexOf(stage)] = true;
    if (firstRound) seedThrough(stage);
    show(stage);
    if (!wasShowing) focus({stage, FieldRef::Kind::ScoreBox, 0});
}

void Model::clickStageExit(StageId stage) {
    state_.tabPressed[indexOf(stage)] = false;
    state_.flags[indexOf(stage)] = 0;
    hide(stage);
}

std::vector<std::string> Model::loadedLines(StageId stage) const {
    const auto file = files.find(rules_.fileName(stage));
    if (file == files.end()) return {};
    std::vector<std::string> lines =
        fileLines(file->second, static_cast<std::size_t>(rules_.lineCount(stage)));
    // A group takes its rows in pairs of lines; a knockout window one box per line.
    if (rules_.isGroup(stage)) lines.resize(lines.size() / 2 * 2);
    return lines;
}

void Model::load(StageId stage) {
    ensureExists(stage);
    const std::vector<std::string> lines = loadedLines(stage);
    loading_ = true;
    for (std::size_t i = 0; i < lines.size(); ++i) setBox(stage, static_cast<int>(i), lines[i]);
    loading_ = false;
}

void Model::save(StageId stage) {
    ensureExists(stage);
    std::string bytes;
    for (int i = 0; i < rules_.lineCount(stage); ++i) {
        bytes += rules_.isGroup(stage) ? group(stage).boxes[i] : knockout(stage).boxes[i];
        bytes += "\r\n";
    }
    files[rules_.fileName(stage)] = bytes;
    std::erase_if(journal_, [&](const Kept& k) { return k.stage == stage; });
}

void Model::clickLoadAll() {
    for (int stage = 0; stage < rules_.stageCount(); ++stage) load(stageAtIndex(stage));
}

void Model::clickSaveAll() {
    for (int stage = 0; stage < rules_.stageCount(); ++stage) save(stageAtIndex(stage));
}

// The new program starts with no window but the main one. A stage with typed texts that, in its
// empty boxes, are what a load of its file gives is saved and leaves the journal; loaded texts
// alone are in their files still and are not given back.
void Model::killAndRestore() {
    state_ = emptyState();
    for (int i = 0; i < rules_.stageCount(); ++i) {
        const StageId stage = stageAtIndex(i);
        const auto count = static_cast<std::size_t>(rules_.lineCount(stage));
        std::vector<std::string> restored(count);
        bool typed = false;
        for (const Kept& k : journal_) {
            if (k.stage != stage) continue;
            restored[static_cast<std::size_t>(k.box)] = k.text;
            typed = typed || k.typed;
        }
        std::vector<std::string> loaded = loadedLines(stage);
        loaded.resize(count);
        if (typed && restored == loaded)
            std::erase_if(journal_, [&](const Kept& k) { return k.stage == stage; });
    }
    if (std::none_of(journal_.begin(), journal_.end(), [](const Kept& k) { return k.typed; })) {
        journal_.clear();
        return;
    }
    restoring_ = true;
    for (const Kept& k : journal_) setBox(k.stage, k.box, k.text);
    restoring_ = false;
}

}  // namespace vexo::model
