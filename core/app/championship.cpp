// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/championship.h"

#include <algorithm>

#include "core/data/results_file.h"
#include "core/data/utf8.h"
#include "core/group/thirds.h"
#include "core/info/system_info.h"
#include "core/journal/backups.h"
#include "core/knockout/bracket.h"

namespace vexo {

Championship::Championship(UiPort& ui, std::string dataFolder, Registry& registry,
                           ProgramStarter& starter, FileSystem& files, const Tournament& tournament)
    : ui_(ui),
      dataFolder_(std::move(dataFolder)),
      registry_(registry),
      starter_(starter),
      files_(files),
      tournament_(tournament),
      showFlags_(static_cast<std::size_t>(tournament.stageCount()), kFalse),
      groups_(static_cast<std::size_t>(tournament.groupCount())),
      knockouts_(static_cast<std::size_t>(tournament.roundCount())),
      tabPressed_(static_cast<std::size_t>(tournament.stageCount())),
      exists_(static_cast<std::size_t>(tournament.stageCount() + kDialogWindowCount)),
      visible_(exists_.size()) {
    exists_[windowIndex(WindowId::Main)] = true;
    visible_[windowIndex(WindowId::Main)] = true;
}

GroupStage& Championship::group(StageId group) {
    auto& stage = groups_.at(static_cast<std::size_t>(indexOf(group)));
    if (!stage) {
        stage.emplace(tournament_, group, showFlag(group), ui_);
        stage->onPlacesCounted([this] { markGoingOn(); });
        exists_[windowIndex(windowOf(group))] = true;
    }
    return *stage;
}

// A group not created yet has no places, and so no third is ranked.
std::vector<int> Championship::bestThirdsThrough() const {
    const ThirdsRule& rule = tournament_.thirds();
    if (rule.count == 0) return {};
    std::vector<const GroupStage*> stages;
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        const GroupStage* stage = findGroup(tournament_.groupStage(g));
        if (!stage) return {};
        stages.push_back(stage);
    }
    return thirdsThrough(rule, rankThirds(rule, stages));
}

// A group not created yet has played nothing.
void Championship::markGoingOn() {
    const std::vector<int> through = bestThirdsThrough();
    std::vector<GroupSoFar> groups(static_cast<std::size_t>(tournament_.groupCount()));
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        if (const GroupStage* stage = findGroup(tournament_.groupStage(g)))
            groups[static_cast<std::size_t>(g)] = stage->soFar();
    }
    const std::vector<std::array<Fate, kGroupTeams>> fates = fatesOf(tournament_, groups);
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        if (auto& stage = groups_[static_cast<std::size_t>(g)]) {
            stage->setGoingOn(std::find(through.begin(), through.end(), g) != through.end(),
                              fates[static_cast<std::size_t>(g)]);
        }
    }
}

// Creating a knockout window seeds it once, as its first act.
KnockoutStage& Championship::knockout(StageId id) {
    auto& stage = knockouts_.at(tournament_.roundIndex(id));
    if (!stage) {
        stage.emplace(tournament_, id, showFlag(id), ui_);
        exists_[windowIndex(windowOf(id))] = true;
        seedThrough(id);
    }
    return *stage;
}

const GroupStage* Championship::findGroup(StageId group) const {
    const auto& stage = groups_.at(static_cast<std::size_t>(indexOf(group)));
    return stage ? &*stage : nullptr;
}

const KnockoutStage* Championship::findKnockout(StageId id) const {
    const auto& stage = knockouts_.at(tournament_.roundIndex(id));
    return stage ? &*stage : nullptr;
}

void Championship::ensureExists(StageId stage) {
    if (tournament_.isGroup(stage)) {
        group(stage);
    } else {
        knockout(stage);
    }
}

int Championship::boxCount(StageId stage) {
    return tournament_.stage(stage).lineCount;
}

std::string Championship::boxText(StageId stage, int box) {
    return tournament_.isGroup(stage) ? group(stage).box(box) : knockout(stage).box(box).text;
}

// The journal has the change before the box's rule runs: a message box may wait long.
void Championship::setBox(StageId stage, int box, std::string text) {
    if (journal_ && !restoring_) {
        text = fitToBox(std::move(text));
        if (text != boxText(stage, box)) {
            journal_->record(stage, box, text, !loadPosition_, boxCount(stage),
                             [&](int other) { return boxText(stage, other); });
        }
    }
    if (tournament_.isGroup(stage)) {
        group(stage).setBox(box, std::move(text));
    } else {
        knockout(stage).setBox(box, std::move(text));
    }
    if (!loadPosition_ && !restoring_) tellJournalFailure();
}

void Championship::retypeBox(StageId stage, int box) {
    if (tournament_.isGroup(stage)) {
        group(stage).retype(box);
    } else {
        knockout(stage).retype(box);
    }
}

void Championship::seedThrough(StageId round) {
    const GroupLookup groups = [this](StageId g) -> const GroupStage& { return group(g); };
    const RoundLookup rounds = [this](StageId r) -> const KnockoutStage& { return knockout(r); };
    for (int r = 0; r <= static_cast<int>(tournament_.roundIndex(round)); ++r) {
        seedRound(tournament_, groups, rounds, knockout(tournament_.roundStage(r)));
    }
}

void Championship::setTab(StageId stage, bool pressed) {
    const auto index = static_cast<std::size_t>(indexOf(stage));
    if (tabPressed_[index] == pressed) return;
    tabPressed_[index] = pressed;
    ui_.fieldChanged({stage, FieldRef::Kind::Tab});
}

void Championship::show(StageId stage) {
    ensureExists(stage);
    visible_[windowIndex(windowOf(stage))] = true;
    ui_.showWindow(windowOf(stage));
}

// Hiding a window that does not exist yet creates it without showing it.
void Championship::hide(StageId stage) {
    ensureExists(stage);
    const std::size_t window = windowIndex(windowOf(stage));
    if (!visible_[window]) return;
    visible_[window] = false;
    ui_.hideWindow(windowOf(stage));
}

void Championship::clickTab(StageId stage) {
    openStage(stage, !windowVisible(windowOf(stage)));
}

void Championship::tabShortcut(StageId stage) {
    openStage(stage, true);
}

// The first round takes its teams once its window is the one showing, later rounds before the
// other windows hide.
void Championship::openStage(StageId stage, bool focusFirstBox) {
    const bool knockoutStage = !tournament_.isGroup(stage);
    const bool firstRound = knockoutStage && tournament_.roundIndex(stage) == 0;
    if (knockoutStage && !firstRound) seedThrough(stage);
    for (StageId other : tournament_.stageIds()) {
        if (other == stage) continue;
        setTab(other, false);
        showFlag(other) = kFalse;
        hide(other);
    }
    showFlag(stage) = kTrue;
    setTab(stage, true);
    if (firstRound) seedThrough(stage);
    show(stage);
    if (focusFirstBox) ui_.moveFocus({stage, FieldRef::Kind::ScoreBox, 0});
}

void Championship::clickStageExit(StageId stage) {
    setTab(stage, false);
    showFlag(stage) = kFalse;
    hide(stage);
}

std::string Championship::resultsPath(StageId stage) const {
    return dataFolder_ + tournament_.stage(stage).fileName;
}

std::vector<std::string> Championship::loadedLines(StageId stage) {
    std::vector<std::string> lines = readResultLines(files_, resultsPath(stage), boxCount(stage));
    // A group file sets its rows in complete pairs; an unpaired last line is ignored.
    if (tournament_.isGroup(stage) && lines.size() % 2 != 0) lines.pop_back();
    return lines;
}

void Championship::loadStage(StageId stage) {
    ensureExists(stage);  // a load creates its window first, even when the file is missing
    std::vector<std::string> lines = loadedLines(stage);
    if (journal_) journal_->hold();
    for (std::size_t box = 0; box < lines.size(); ++box) {
        loadPosition_ = LoadPosition{stage, static_cast<int>(box) + 1};
        setBox(stage, static_cast<int>(box), std::move(lines[box]));
    }
    loadPosition_.reset();
    if (journal_) journal_->release();
    tellJournalFailure();
}

std::optional<SaveFailure> Championship::saveStage(StageId stage,
                                                   std::vector<UnkeptBackup>& unkept) {
    const int count = boxCount(stage);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (int box = 0; box < count; ++box) lines.push_back(boxText(stage, box));
    if (!backups_) return writeResultLines(files_, resultsPath(stage), lines);
    Backups::Saved saved = backups_->save(files_, resultsPath(stage), resultsFileContent(lines));
    if (saved.unkept) unkept.push_back({resultsPath(stage), *saved.unkept});
    return saved.failure;
}

void Championship::reportSaves(WindowId owner, const std::vector<FailedSave>& failures,
                               const std::vector<UnkeptBackup>& unkept) {
    if (failures.empty() && unkept.empty()) return;
    ui_.showMessage(owner, saveReportMessage(failures, unkept));
}

void Championship::saveAndReport(StageId stage) {
    std::vector<FailedSave> failures;
    std::vector<UnkeptBackup> unkept;
    if (auto failure = saveStage(stage, unkept)) {
        failures.push_back({resultsPath(stage), *failure});
    } else if (journal_) {
        journal_->stageSaved(stage);
    }
    reportSaves(messageOwner(stage, windowVisible(windowOf(stage))), failures, unkept);
    tellJournalFailure();
}

void Championship::clickStageLoad(StageId stage) {
    loadStage(stage);
}

void Championship::clickStageSave(StageId stage) {
    saveAndReport(stage);
}

void Championship::clickLoadAll() {
    for (StageId stage : tournament_.stageIds()) loadStage(stage);
}

// Every stage is saved even when an earlier one fails; the failures are told once, at the end.
void Championship::clickSaveAll() {
    std::vector<FailedSave> failures;
    std::vector<UnkeptBackup> unkept;
    std::vector<StageId> saved;
    for (StageId stage : tournament_.stageIds()) {
        if (auto failure = saveStage(stage, unkept)) {
            failures.push_back({resultsPath(stage), *failure});
        } else {
            saved.push_back(stage);
        }
    }
    if (journal_) {
        if (failures.empty()) {
            journal_->allSaved();
        } else {
            for (StageId stage : saved) journal_->stageSaved(stage);
        }
    }
    reportSaves(WindowId::Main, failures, unkept);
    tellJournalFailure();
}

void Championship::clickHelp() {
    exists_[windowIndex(WindowId::Help)] = true;
    visible_[windowIndex(WindowId::Help)] = true;
    ui_.showWindow(WindowId::Help);
}

void Championship::clickAbout() {
    exists_[windowIndex(WindowId::About)] = true;
    visible_[windowIndex(WindowId::About)] = true;
    ui_.showWindow(WindowId::About);
}

void Championship::dialogClosed(WindowId dialog) {
    exists_[windowIndex(dialog)] = false;
    visible_[windowIndex(dialog)] = false;
}

void Championship::clickSysInfo() {
    StartSysInfo(registry_, starter_, ui_);
}

void Championship::close(WindowId window) {
    if (!exists_[windowIndex(window)]) return;
    exists_[windowIndex(window)] = false;
    visible_[windowIndex(window)] = false;
    ui_.closeWindow(window);
}

void Championship::clickExit() {
    for (StageId stage : tournament_.stageIds()) close(windowOf(stage));
    close(WindowId::Help);
    closeMainWindow();
    close(WindowId::About);
}

void Championship::closeMainWindow() {
    if (!mainOpen_) return;
    mainOpen_ = false;
    for (StageId stage : tournament_.stageIds()) close(windowOf(stage));
    close(WindowId::Help);
    close(WindowId::About);
    close(WindowId::Main);
}

void Championship::keepJournal(Journal* journal) {
    journal_ = journal;
    if (!journal_) return;
    journal_->read(tournament_);
    // A stage whose texts, as a restore would give them back into its empty boxes, are what a
    // load of its file gives is saved, whatever the journal recorded.
    std::vector<StageId> saved;
    for (const JournalFindings::Stage& unsaved : journal_->findings().unsaved) {
        const auto count = static_cast<std::size_t>(boxCount(unsaved.stage));
        std::vector<std::string> restored(count);
        for (const JournalText& t : journal_->texts())
            if (t.stage == unsaved.stage) restored[static_cast<std::size_t>(t.box)] = t.text;
        std::vector<std::string> loaded = loadedLines(unsaved.stage);
        loaded.resize(count);
        if (restored == loaded) saved.push_back(unsaved.stage);
    }
    journal_->alreadySaved(saved);
    journal_->onIdleSyncFailure([this] { tellJournalFailure(); });
}

const JournalFindings& Championship::journalFindings() const {
    static const JournalFindings none;
    return journal_ ? journal_->findings() : none;
}

void Championship::restoreJournal() {
    if (!journal_) return;
    // A copy: a rule's message box runs events while the texts go in.
    const std::vector<JournalText> texts = journal_->texts();
    restoring_ = true;
    for (const JournalText& t : texts) setBox(t.stage, t.box, t.text);
    restoring_ = false;
    journal_->keep();
    tellJournalFailure();
}

void Championship::discardJournal() {
    if (!journal_) return;
    journal_->discard();
    tellJournalFailure();
}

// Once a session: the user then knows that what is typed may be lost, and typing goes on.
void Championship::tellJournalFailure() {
    if (!journal_ || journalFailureTold_ || !journal_->lastFailure()) return;
    journalFailureTold_ = true;
    ui_.showMessage(WindowId::Main, "Unsaved results are not protected: " + journal_->path() +
                                        ": " + journal_->lastFailure()->reason);
}

}  // namespace vexo
