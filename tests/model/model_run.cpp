// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/model/model_run.h"

#include <algorithm>
#include <filesystem>

#include "core/app/euro2000_names.h"
#include "tests/model/core_snapshot.h"
#include "tests/support/shipped_tournament.h"

namespace vexo::model {

namespace {

using Event = test::RecordingUi::Event;

// The 2000 championship's own names where its stages have them.
void callLoad(Championship& app, StageId stage) {
    switch (indexOf(stage)) {
        case 0:
            return e2000::LoadA(app);
        case 1:
            return e2000::LoadB(app);
        case 2:
            return e2000::LoadC(app);
        case 3:
            return e2000::LoadD(app);
        case 4:
            return e2000::Load14(app);
        case 5:
            return e2000::Load12(app);
        case 6:
            return e2000::Load1(app);
        default:
            return app.clickStageLoad(stage);
    }
}

void callSave(Championship& app, StageId stage) {
    switch (indexOf(stage)) {
        case 0:
            return e2000::SaveA(app);
        case 1:
            return e2000::SaveB(app);
        case 2:
            return e2000::SaveC(app);
        case 3:
            return e2000::SaveD(app);
        case 4:
            return e2000::Save14(app);
        case 5:
            return e2000::Save12(app);
        case 6:
            return e2000::Save1(app);
        default:
            return app.clickStageSave(stage);
    }
}

void callOpen(Championship& app, StageId stage) {
    if (!app.tournament().isGroup(stage) && app.tournament().groupCount() != 4) {
        return app.seedThrough(stage);
    }
    if (stage == e2000::Quarter) e2000::Open14(app);
    if (stage == e2000::Semi) e2000::Open12(app);
    if (stage == e2000::Final) e2000::Open1(app);
}

// The names of a step's order, one a line.
std::vector<std::string> namesOf(const std::string& text) {
    std::vector<std::string> names;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        names.push_back(text.substr(from, end - from));
    if (from < text.size()) names.push_back(text.substr(from));
    return names;
}

bool savesFiles(Step::Kind kind) {
    return kind == Step::Kind::Save || kind == Step::Kind::SaveButton ||
           kind == Step::Kind::SaveAll;
}

std::vector<Effect> coreEffects(const test::RecordingUi& ui) {
    std::vector<Effect> out;
    for (const Event& e : ui.events) {
        if (e.kind == Event::Kind::Focus) out.push_back({Effect::Kind::Focus, e.focus, {}});
        if (e.kind == Event::Kind::Message) out.push_back({Effect::Kind::Message, {}, e.message});
    }
    return out;
}

std::string list(const std::vector<Effect>& effects, const ChampionshipRules& rules) {
    std::string out = "[";
    for (const Effect& e : effects) out += (out.size() > 1 ? ", " : "") + describe(e, rules);
    return out + "]";
}

bool notified(const test::RecordingUi& ui, const FieldRef& field) {
    for (const FieldRef& f : ui.fields) {
        if (f == field) return true;
    }
    return false;
}

bool windowEvent(const test::RecordingUi& ui, Event::Kind kind, WindowId window) {
    for (const Event& e : ui.events) {
        if (e.kind == kind && e.window == window) return true;
    }
    return false;
}

// Every field of a window that existed before the step and changed must reach the views.
void checkNotified(const test::RecordingUi& ui, const ChampionshipRules& rules,
                   const ProgramState& before, const ProgramState& after,
                   std::vector<std::string>& out) {
    const auto need = [&](bool changed, FieldRef field, const std::string& what) {
        if (changed && !notified(ui, field)) out.push_back(what + " changed unreported");
    };
    for (int i = 0; i < rules.stageCount(); ++i) {
        const StageId s = stageAtIndex(i);
        const std::string& name = rules.nameOf(s);
        need(before.tabPressed[i] != after.tabPressed[i], {s, FieldRef::Kind::Tab}, "tab " + name);
        if (before.visible[i] != after.visible[i] && before.exists[i]) {
            const Event::Kind kind = after.visible[i] ? Event::Kind::Show : Event::Kind::Hide;
            if (!windowEvent(ui, kind, windowOf(s)))
                out.push_back("window " + name + " shown or hidden unreported");
        }
        const int r = rules.roundOf(s);
        if (rules.isGroup(s) && before.groups[i] && after.groups[i]) {
            const GroupWindow& b = *before.groups[i];
            const GroupWindow& a = *after.groups[i];
            for (int k = 0; k < 12; ++k) {
                need(b.boxes[k] != a.boxes[k], {s, FieldRef::Kind::ScoreBox, k},
                     name + " box " + std::to_string(k));
                need(b.cells[k] != a.cells[k], {s, FieldRef::Kind::Cell, k},
                     name + " cell " + std::to_string(k));
            }
            for (int k = 0; k < 4; ++k) {
                need(b.standings[k] != a.standings[k], {s, FieldRef::Kind::Standing, k},
                     name + " standing " + std::to_string(k));
            }
        }
        if (!rules.isGroup(s) && before.knockouts[r] && after.knockouts[r]) {
            const KnockoutWindow& b = *before.knockouts[r];
            const KnockoutWindow& a = *after.knockouts[r];
            for (std::size_t k = 0; k < b.boxes.size(); ++k) {
                need(b.boxes[k] != a.boxes[k] || b.enabled[k] != a.enabled[k],
                     {s, FieldRef::Kind::ScoreBox, static_cast<int>(k)},
                     name + " box " + std::to_string(k));
            }
            for (std::size_t k = 0; k < b.slots.size(); ++k) {
                need(b.slots[k] != a.slots[k], {s, FieldRef::Kind::Slot, static_cast<int>(k)},
                     name + " slot " + std::to_string(k));
            }
        }
    }
}

// The texts the journal holds, as the model accounts for them; not their times.
void checkJournal(const std::vector<Model::Kept>& model, const std::vector<JournalText>& core,
                  std::vector<std::string>& out) {
    std::vector<Model::Kept> held;
    for (const JournalText& t : core) held.push_back({t.stage, t.box, t.text, t.typed});
    if (held == model) return;
    out.push_back("the journal holds " + std::to_string(held.size()) + " texts, the model " +
                  std::to_string(model.size()));
}

std::vector<std::string> boxesOf(const ProgramState& state, const ChampionshipRules& rules,
                                 StageId stage) {
    const int i = indexOf(stage);
    if (rules.isGroup(stage)) {
        if (!state.groups[i]) return std::vector<std::string>(12);
        return {state.groups[i]->boxes.begin(), state.groups[i]->boxes.end()};
    }
    const auto& window = state.knockouts[rules.roundOf(stage)];
    if (!window) return std::vector<std::string>(rules.lineCount(stage));
    return window->boxes;
}

// Whatever the model says: a stage the journal holds has every box back as it was before the
// kill, and any other starts empty (its texts are in its file).
void checkRestored(const std::vector<Model::Kept>& journal, const ChampionshipRules& rules,
                   const ProgramState& before, const ProgramState& after,
                   std::vector<std::string>& out) {
    for (int i = 0; i < rules.stageCount(); ++i) {
        const StageId s = stageAtIndex(i);
        const bool held = std::any_of(journal.begin(), journal.end(),
                                      [&](const Model::Kept& k) { return k.stage == s; });
        const std::vector<std::string> expected =
            held ? boxesOf(before, rules, s) : std::vector<std::string>(rules.lineCount(s));
        if (boxesOf(after, rules, s) != expected)
            out.push_back("the boxes of " + rules.nameOf(s) + " did not come back");
    }
}

}  // namespace

ModelRun::ModelRun(const std::string& championship)
    : tournament_(test::shippedTournament(championship)), model_(shippedRules(championship)) {
    start();
    coreState_ = snapshot(*app_);
}

void ModelRun::start() {
    app_.reset();
    journal_.emplace(systemFileSystem(), stateDir_.prefix(), clock_);
    app_.emplace(ui_, dir_.prefix(), systemRegistry(), systemStarter(), systemFileSystem(),
                 tournament_);
    app_->keepJournal(&*journal_);
    app_->restoreJournal();
}

void ModelRun::runOnCore(const Step& step) {
    switch (step.kind) {
        case Step::Kind::SetBox:
            return app_->setBox(step.stage, step.box, step.text);
        case Step::Kind::ClickTab:
            return app_->clickTab(step.stage);
        case Step::Kind::StageExit:
            return app_->clickStageExit(step.stage);
        case Step::Kind::Open:
            return callOpen(*app_, step.stage);
        case Step::Kind::Load:
            return callLoad(*app_, step.stage);
        case Step::Kind::LoadButton:
            return app_->clickStageLoad(step.stage);
        case Step::Kind::Save:
            return callSave(*app_, step.stage);
        case Step::Kind::SaveButton:
            return app_->clickStageSave(step.stage);
        case Step::Kind::LoadAll:
            return app_->clickLoadAll();
        case Step::Kind::SaveAll:
            return app_->clickSaveAll();
        case Step::Kind::WriteFile:
            return dir_.write(model_.rules().fileName(step.stage), step.text);
        case Step::Kind::RemoveFile: {
            std::error_code ignored;
            std::filesystem::remove(dir_.file(model_.rules().fileName(step.stage)), ignored);
            return;
        }
        case Step::Kind::KillAndRestore:
            return start();
        case Step::Kind::SettleLevel:
            return app_->settleLevel(LevelSet::ofGroup(step.stage), namesOf(step.text));
    }
}

void ModelRun::runOnModel(const Step& step) {
    switch (step.kind) {
        case Step::Kind::SetBox:
            return model_.setBox(step.stage, step.box, step.text);
        case Step::Kind::ClickTab:
            return model_.clickTab(step.stage);
        case Step::Kind::StageExit:
            return model_.clickStageExit(step.stage);
        case Step::Kind::Open:
            return model_.seedThrough(step.stage);
        case Step::Kind::Load:
        case Step::Kind::LoadButton:
            return model_.load(step.stage);
        case Step::Kind::Save:
        case Step::Kind::SaveButton:
            return model_.save(step.stage);
        case Step::Kind::LoadAll:
            return model_.clickLoadAll();
        case Step::Kind::SaveAll:
            return model_.clickSaveAll();
        case Step::Kind::WriteFile:
            model_.files[model_.rules().fileName(step.stage)] = step.text;
            return;
        case Step::Kind::RemoveFile:
            model_.files.erase(model_.rules().fileName(step.stage));
            return;
        case Step::Kind::KillAndRestore:
            return model_.killAndRestore();
        case Step::Kind::SettleLevel:
            return model_.settleLevel(step.stage, step.text);
    }
}

std::vector<std::string> ModelRun::compare(const Step& step, const ProgramState& before,
                                           const ProgramState& after) {
    const ChampionshipRules& rules = model_.rules();
    std::vector<std::string> out = differences(model_.state(), after, rules.stageNames);
    const std::vector<Effect> coreSide = coreEffects(ui_);
    if (coreSide != model_.effects) {
        out.push_back("focus moves and messages: model " + list(model_.effects, rules) + ", core " +
                      list(coreSide, rules));
    }
    // A new program's views are new: they show what it holds from the start.
    if (step.kind != Step::Kind::KillAndRestore) checkNotified(ui_, rules, before, after, out);
    checkJournal(model_.journal(), journal_->texts(), out);
    if (step.kind == Step::Kind::KillAndRestore)
        checkRestored(model_.journal(), rules, before, after, out);
    if (savesFiles(step.kind)) {
        for (int i = 0; i < rules.stageCount(); ++i) {
            const std::string& name = rules.fileName(stageAtIndex(i));
            const bool onDisk = std::filesystem::exists(dir_.file(name));
            const auto expected = model_.files.find(name);
            const bool inModel = expected != model_.files.end();
            if (onDisk != inModel || (inModel && dir_.read(name) != expected->second)) {
                out.push_back("file " + name + " differs");
            }
        }
    }
    return out;
}

void ModelRun::apply(const Step& step) {
    if (!difference_.empty()) return;
    ++steps_;
    ui_.clear();
    model_.effects.clear();
    runOnCore(step);
    runOnModel(step);
    const ProgramState before = std::move(coreState_);
    coreState_ = snapshot(*app_);
    const std::vector<std::string> found = compare(step, before, coreState_);
    if (found.empty()) return;
    difference_ = "step " + std::to_string(steps_) + " " + toCpp(step, model_.rules());
    for (const std::string& line : found) difference_ += "\n    " + line;
}

}  // namespace vexo::model
