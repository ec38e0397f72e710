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
            // and the group's order, past its scores
            if (!orders_[indexOf(stage)].empty())
                journal_.push_back(
                    {stage, rules_.lineCount(stage), orders_[indexOf(stage)], false});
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
    // Only the model's own saves write an order file: its names, each ended by CR LF.
    const auto order = rules_.isGroup(stage) ? files.find(orderFileName(stage)) : files.end();
    if (order != files.end()) {
        std::string names;
        for (const std::string& line : fileLines(order->second, 4))
            if (!line.empty()) names += (names.empty() ? "" : "\n") + line;
        setOrder(stage, names, false);
    }
    loading_ = false;
}

std::string Model::orderFileName(StageId stage) const {
    const std::string& results = rules_.fileName(stage);
    return results.substr(0, results.rfind('.')) + ".level.txt";
}

// Only names of the group's teams, each once, make an order.
void Model::settleLevel(StageId stage, const std::string& names) {
    std::vector<std::string> seen;
    for (std::size_t from = 0, end = 0; from < names.size(); from = end + 1) {
        end = std::min(names.find('\n', from), names.size());
        const std::string name = names.substr(from, end - from);
        const auto& teams = rules_.groups[static_cast<std::size_t>(indexOf(stage))].teams;
        const bool known = std::any_of(teams.begin(), teams.end(),
                                       [&](const TeamSlot& t) { return t.name == name; });
        if (!known || std::find(seen.begin(), seen.end(), name) != seen.end()) return;
        seen.push_back(name);
    }
    if (names.empty() || names.back() == '\n') return;
    setOrder(stage, names, true);
}

// A changed order goes into the journal, as a box past the scores, and ranks the group at once
// where it has places.
void Model::setOrder(StageId stage, const std::string& names, bool typed) {
    GroupWindow& g = group(stage);
    std::string& order = orders_[indexOf(stage)];
    if (order == names) return;
    if (!restoring_) {
        const int orderBox = rules_.lineCount(stage);
        if (std::none_of(journal_.begin(), journal_.end(),
                         [&](const Kept& k) { return k.stage == stage; })) {
            for (int other = 0; other < orderBox; ++other)
                if (!g.boxes[other].empty())
                    journal_.push_back({stage, other, g.boxes[other], false});
        }
        std::erase_if(journal_,
                      [&](const Kept& k) { return k.stage == stage && k.box == orderBox; });
        journal_.push_back({stage, orderBox, names, typed});
    }
    order = names;
    if (!g.standings[0].LebM.empty()) rank(g, stage);
}

void Model::save(StageId stage) {
    ensureExists(stage);
    std::string bytes;
    for (int i = 0; i < rules_.lineCount(stage); ++i) {
        bytes += rules_.isGroup(stage) ? group(stage).boxes[i] : knockout(stage).boxes[i];
        bytes += "\r\n";
    }
    files[rules_.fileName(stage)] = bytes;
    // An order, or an empty file where an order was saved before.
    const std::string& order = orders_[indexOf(stage)];
    if (rules_.isGroup(stage) && (!order.empty() || files.count(orderFileName(stage)))) {
        std::string content = order.empty() ? "" : order + "\n";
        for (std::size_t at = 0; (at = content.find('\n', at)) != std::string::npos; at += 2)
            content.replace(at, 1, "\r\n");
        files[orderFileName(stage)] = content;
    }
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
    orders_.clear();
    for (int i = 0; i < rules_.stageCount(); ++i) {
        const StageId stage = stageAtIndex(i);
        const auto count = static_cast<std::size_t>(rules_.lineCount(stage));
        std::vector<std::string> restored(count + 1);  // the order past the scores
        bool typed = false;
        for (const Kept& k : journal_) {
            if (k.stage != stage) continue;
            restored[static_cast<std::size_t>(k.box)] = k.text;
            typed = typed || k.typed;
        }
        std::vector<std::string> loaded = loadedLines(stage);
        loaded.resize(count);
        std::string savedOrder;
        const auto order = rules_.isGroup(stage) ? files.find(orderFileName(stage)) : files.end();
        if (order != files.end()) {
            for (const std::string& line : fileLines(order->second, 4))
                if (!line.empty()) savedOrder += (savedOrder.empty() ? "" : "\n") + line;
        }
        loaded.push_back(savedOrder);
        if (typed && restored == loaded)
            std::erase_if(journal_, [&](const Kept& k) { return k.stage == stage; });
    }
    if (std::none_of(journal_.begin(), journal_.end(), [](const Kept& k) { return k.typed; })) {
        journal_.clear();
        return;
    }
    restoring_ = true;
    for (const Kept& k : journal_) {
        if (k.box == rules_.lineCount(k.stage)) {
            setOrder(k.stage, k.text, k.typed);
        } else {
            setBox(k.stage, k.box, k.text);
        }
    }
    restoring_ = false;
}

}  // namespace vexo::model
