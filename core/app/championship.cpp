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

namespace {

// An order names a few teams: a longer file is not one.
constexpr std::size_t kMaxOrderFileBytes = std::size_t{64} << 10;

std::string joinOrder(const std::vector<std::string>& order) {
    std::string text;
    for (const std::string& name : order) text += (text.empty() ? "" : "\n") + name;
    return text;
}

std::vector<std::string> splitOrderText(const std::string& text) {
    std::vector<std::string> order;
    for (std::size_t from = 0; from <= text.size() && !text.empty();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        order.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return order;
}

}  // namespace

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
std::vector<ThirdPlaced> Championship::rankedThirds() const {
    const ThirdsRule& rule = tournament_.thirds();
    if (rule.count == 0) return {};
    std::vector<const GroupStage*> stages;
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        const GroupStage* stage = findGroup(tournament_.groupStage(g));
        if (!stage) return {};
        stages.push_back(stage);
    }
    return rankThirds(rule, stages, thirdsOrder_);
}

// A group not created yet has played nothing.
void Championship::markGoingOn() {
    const std::vector<ThirdPlaced> ranked = rankedThirds();
    const std::vector<int> through = thirdsThrough(tournament_.thirds(), ranked);
    std::vector<GroupSoFar> groups(static_cast<std::size_t>(tournament_.groupCount()));
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        if (const GroupStage* stage = findGroup(tournament_.groupStage(g)))
            groups[static_cast<std::size_t>(g)] = stage->soFar();
    }
    std::vector<std::array<Fate, kGroupTeams>> fates = fatesOf(tournament_, groups);
    if (ranksAnyLevelTeams()) openWhereLevelFatesDiffer(fates, levelRunsOfFinishedGroups(groups));
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        auto& stage = groups_[static_cast<std::size_t>(g)];
        if (!stage) continue;
        stage->setGoingOn(std::find(through.begin(), through.end(), g) != through.end(),
                          fates[static_cast<std::size_t>(g)]);
        stage->setThirdUndecided(std::any_of(ranked.begin(), ranked.end(), [g](const auto& t) {
            return t.group == g && t.undecided;
        }));
    }
}

// The places of a group under way tell its fates nothing; those of a finished group, and the
// ranks of finished groups' thirds, do, and teams the results leave level there may swap them.
// A run the fan has settled ranks as it really is; the thirds' fates read the fixed order, so
// every run of thirds counts, whether or not every group has its places yet.
std::vector<std::vector<TeamAt>> Championship::levelRunsOfFinishedGroups(
    const std::vector<GroupSoFar>& groups) const {
    std::vector<std::vector<TeamAt>> runs;
    std::vector<ThirdPlaced> thirds;
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        const GroupStage* stage = findGroup(tournament_.groupStage(g));
        if (!stage || !allPlayed(groups[static_cast<std::size_t>(g)])) continue;
        for (const std::vector<int>& run : stage->levelTeams()) {
            if (!stage->standing(run.front()).undecided) continue;
            runs.emplace_back();
            for (const int slot : run) runs.back().push_back({g, slot});
        }
        for (int slot = 0; slot < kGroupTeams; ++slot)
            if (stage->standing(slot).place == 3) thirds.push_back({g, slot, stage->figures(slot)});
    }
    if (tournament_.thirds().count == 0) return runs;
    for (const std::vector<std::size_t>& run : levelBeyondResults(tournament_.thirds(), thirds)) {
        runs.emplace_back();
        for (const std::size_t i : run) runs.back().push_back({thirds[i].group, thirds[i].slot});
    }
    return runs;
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
            const int count = boxCount(stage);
            journal_->record(
                stage, box, text, !loadPosition_ || loadingOthers_, count, [&](int other) {
                    return other < count ? boxText(stage, other) : journalOrderText(stage);
                });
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
        seedRound(tournament_, groups, rounds, thirdsOrder_, knockout(tournament_.roundStage(r)));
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

std::vector<std::string> Championship::loadedLines(StageId stage, const std::string& folder) {
    std::vector<std::string> lines =
        readResultLines(files_, folder + tournament_.stage(stage).fileName, boxCount(stage));
    // A group file sets its rows in complete pairs; an unpaired last line is ignored.
    if (tournament_.isGroup(stage) && lines.size() % 2 != 0) lines.pop_back();
    return lines;
}

void Championship::loadStage(StageId stage, const std::string& folder) {
    ensureExists(stage);  // a load creates its window first, even when the file is missing
    std::vector<std::string> lines = loadedLines(stage, folder);
    if (journal_) journal_->hold();
    for (std::size_t box = 0; box < lines.size(); ++box) {
        loadPosition_ = LoadPosition{stage, static_cast<int>(box) + 1};
        setBox(stage, static_cast<int>(box), std::move(lines[box]));
    }
    loadPosition_.reset();
    // The fan's orders are the user's own: none comes with results from another folder.
    if (tournament_.isGroup(stage) && !loadingOthers_) loadLevelOrder(LevelSet::ofGroup(stage));
    if (journal_) journal_->release();
    tellJournalFailure();
}

std::optional<SaveFailure> Championship::saveStage(StageId stage,
                                                   std::vector<UnkeptBackup>& unkept) {
    const int count = boxCount(stage);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (int box = 0; box < count; ++box) lines.push_back(boxText(stage, box));
    return saveFile(resultsPath(stage), resultsFileContent(lines), unkept);
}

void Championship::reportSaves(WindowId owner, const std::vector<FailedSave>& failures,
                               const std::vector<UnkeptBackup>& unkept) {
    if (failures.empty() && unkept.empty()) return;
    ui_.showMessage(owner, saveReportMessage(failures, unkept));
}

bool Championship::saveLevelOrderOf(StageId stage, std::vector<FailedSave>& failures,
                                    std::vector<UnkeptBackup>& unkept) {
    const LevelSet set =
        stage == thirdsOrderStage(tournament_) ? LevelSet::ofThirds() : LevelSet::ofGroup(stage);
    if ((!set.thirds && !tournament_.isGroup(stage)) || !ranksLevelTeams(set)) return true;
    const std::optional<SaveFailure> failure = saveLevelOrder(set, unkept);
    if (failure) failures.push_back({levelOrderPath(set), *failure});
    return !failure;
}

void Championship::saveAndReport(StageId stage) {
    std::vector<FailedSave> failures;
    std::vector<UnkeptBackup> unkept;
    if (auto failure = saveStage(stage, unkept)) {
        failures.push_back({resultsPath(stage), *failure});
    } else if (saveLevelOrderOf(stage, failures, unkept) && journal_) {
        journal_->stageSaved(stage);
    }
    reportSaves(messageOwner(stage, windowVisible(windowOf(stage))), failures, unkept);
    tellJournalFailure();
}

void Championship::clickStageLoad(StageId stage) {
    loadStage(stage, dataFolder_);
}

void Championship::clickStageSave(StageId stage) {
    saveAndReport(stage);
}

// The best thirds' order goes in once every group has its results, before a round takes them.
void Championship::clickLoadAll() {
    for (StageId stage : tournament_.stageIds()) {
        loadStage(stage, dataFolder_);
        if (indexOf(stage) == tournament_.groupCount() - 1 && ranksLevelTeams(LevelSet::ofThirds()))
            loadLevelOrder(LevelSet::ofThirds());
    }
}

void Championship::loadAllFrom(const std::string& folder) {
    loadingOthers_ = true;
    for (StageId stage : tournament_.stageIds()) loadStage(stage, folder);
    loadingOthers_ = false;
}

// Every stage is saved even when an earlier one fails; the failures are told once, at the end.
void Championship::clickSaveAll() {
    std::vector<FailedSave> failures;
    std::vector<UnkeptBackup> unkept;
    std::vector<StageId> saved;
    std::vector<StageId> stages = tournament_.stageIds();
    stages.insert(stages.begin() + tournament_.groupCount(), thirdsOrderStage(tournament_));
    for (StageId stage : stages) {
        const bool orderOnly = stage == thirdsOrderStage(tournament_);
        if (auto failure = orderOnly ? std::nullopt : saveStage(stage, unkept)) {
            failures.push_back({resultsPath(stage), *failure});
        } else if (saveLevelOrderOf(stage, failures, unkept)) {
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
    // An order counts as the box past the stage's last.
    std::vector<StageId> saved;
    for (const JournalFindings::Stage& unsaved : journal_->findings().unsaved) {
        const bool thirds = unsaved.stage == thirdsOrderStage(tournament_);
        const auto count = static_cast<std::size_t>(thirds ? 0 : boxCount(unsaved.stage));
        std::vector<std::string> restored(count + 1);
        for (const JournalText& t : journal_->texts()) {
            if (t.stage == unsaved.stage && static_cast<std::size_t>(t.box) <= count)
                restored[static_cast<std::size_t>(t.box)] = t.text;
        }
        std::vector<std::string> loaded =
            thirds ? std::vector<std::string>{} : loadedLines(unsaved.stage, dataFolder_);
        loaded.resize(count);
        loaded.push_back(savedOrderText(unsaved.stage));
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
    for (const JournalText& t : texts) {
        if (!t.order) {
            setBox(t.stage, t.box, t.text);
        } else if (t.stage == thirdsOrderStage(tournament_)) {
            setLevelOrder(LevelSet::ofThirds(), splitOrderText(t.text), true);
        } else if (tournament_.isGroup(t.stage)) {
            setLevelOrder(LevelSet::ofGroup(t.stage), splitOrderText(t.text), true);
        }
    }
    restoring_ = false;
    journal_->keep();
    tellJournalFailure();
}

void Championship::discardJournal() {
    if (!journal_) return;
    journal_->discard();
    tellJournalFailure();
}

bool Championship::ranksLevelTeams(LevelSet set) const {
    return vexo::ranksLevelTeams(tournament_, set);
}

bool Championship::ranksAnyLevelTeams() const {
    return vexo::ranksAnyLevelTeams(tournament_);
}

LevelOrderDraft Championship::levelDraft(LevelSet set) {
    std::vector<std::vector<std::string>> blocks;
    if (!ranksLevelTeams(set)) return LevelOrderDraft(blocks);
    if (!set.thirds) {
        const GroupStage& stage = group(set.group);
        for (const std::vector<int>& run : stage.levelTeams()) {
            blocks.emplace_back();
            for (int slot : run) blocks.back().push_back(stage.nameA(slot));
        }
        return LevelOrderDraft(blocks);
    }
    std::vector<const GroupStage*> stages;
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        const GroupStage* stage = findGroup(tournament_.groupStage(g));
        if (!stage) return LevelOrderDraft(blocks);
        stages.push_back(stage);
    }
    for (const ThirdPlaced& third : rankThirds(tournament_.thirds(), stages, thirdsOrder_)) {
        if (third.levelRun < 0) continue;
        if (static_cast<int>(blocks.size()) <= third.levelRun) blocks.emplace_back();
        blocks.back().push_back(stages[static_cast<std::size_t>(third.group)]->nameA(third.slot));
    }
    return LevelOrderDraft(blocks);
}

void Championship::clickLevelTeams(LevelSet set) {
    const WindowId owner =
        set.thirds ? WindowId::Main : messageOwner(set.group, windowVisible(windowOf(set.group)));
    LevelOrderDraft draft = levelDraft(set);
    // A group whose places the results decide may have its third level with other thirds.
    if (draft.empty() && !set.thirds) {
        LevelOrderDraft thirds = levelDraft(LevelSet::ofThirds());
        const GroupStage& stage = group(set.group);
        for (int slot = 0; slot < kGroupTeams; ++slot) {
            if (stage.standing(slot).place == 3 &&
                positionIn(thirds.names(), stage.nameA(slot)) < thirds.names().size()) {
                set = LevelSet::ofThirds();
                draft = std::move(thirds);
                break;
            }
        }
    }
    if (draft.empty()) {
        ui_.showMessage(owner, set.thirds ? "The results decide the order of the third-placed "
                                            "teams: none are level beyond them."
                                          : "The results decide every place of the group: no "
                                            "teams are level beyond them.");
        return;
    }
    if (ui_.arrangeLevelTeams(owner, draft)) settleLevel(set, draft.names());
}

void Championship::settleLevel(LevelSet set, std::vector<std::string> order) {
    setLevelOrder(set, std::move(order), true);
    tellJournalFailure();
}

const std::vector<std::string>& Championship::levelOrder(LevelSet set) {
    return set.thirds ? thirdsOrder_ : group(set.group).levelOrder();
}

std::string Championship::levelOrderPath(LevelSet set) const {
    return dataFolder_ + (set.thirds ? std::string(kThirdsOrderFileName)
                                     : levelOrderFileName(tournament_.stage(set.group).fileName));
}

std::vector<std::string> Championship::levelCandidates(LevelSet set) {
    if (!set.thirds) return group(set.group).teamNames();
    std::vector<std::string> names;
    for (int g = 0; g < tournament_.groupCount(); ++g) {
        for (const Team& team : tournament_.group(tournament_.groupStage(g)).teams)
            names.push_back(team.name);
    }
    return names;
}

// The journal keeps an order as its names, one a line, in the box past the stage's last.
std::string Championship::journalOrderText(StageId stage) {
    if (stage == thirdsOrderStage(tournament_)) return joinOrder(thirdsOrder_);
    return tournament_.isGroup(stage) ? joinOrder(group(stage).levelOrder()) : std::string();
}

std::string Championship::savedOrderText(StageId stage) {
    const LevelSet set =
        stage == thirdsOrderStage(tournament_) ? LevelSet::ofThirds() : LevelSet::ofGroup(stage);
    if ((!set.thirds && !tournament_.isGroup(stage)) || !ranksLevelTeams(set)) return {};
    const auto read = readLevelOrder(set);
    if (!read) return {};
    const auto* order = std::get_if<std::vector<std::string>>(&*read);
    return order ? joinOrder(*order) : std::string();
}

// An order of other names than the set's teams, or one twice, is none: it changes nothing.
void Championship::setLevelOrder(LevelSet set, std::vector<std::string> order, bool typed) {
    if (!namesTeams(order, levelCandidates(set))) return;
    const StageId stage = set.thirds ? thirdsOrderStage(tournament_) : set.group;
    if (journal_ && !restoring_ && order != levelOrder(set)) {
        const int count = set.thirds ? 0 : boxCount(stage);
        journal_->record(stage, count, joinOrder(order), typed, count, [&](int other) {
            return other < count ? boxText(stage, other) : journalOrderText(stage);
        });
    }
    if (set.thirds) {
        thirdsOrder_ = std::move(order);
        markGoingOn();
    } else {
        group(set.group).setLevelOrder(std::move(order));
    }
}

std::optional<std::variant<std::vector<std::string>, std::string>> Championship::readLevelOrder(
    LevelSet set) {
    FileHandle file{};
    if (files_.openToRead(levelOrderPath(set), file)) return std::nullopt;
    std::string bytes;
    bool more = false;
    const FileFailure failure = readUpTo(files_, file, kMaxOrderFileBytes, bytes, more);
    files_.close(file);
    if (failure) return std::nullopt;
    if (more) return std::string("it is too long");
    return parseLevelOrder(bytes, levelCandidates(set));
}

void Championship::loadLevelOrder(LevelSet set) {
    if (!ranksLevelTeams(set)) return;
    const auto read = readLevelOrder(set);
    if (!read) return;
    if (const auto* why = std::get_if<std::string>(&*read)) {
        const WindowId owner =
            set.thirds ? WindowId::Main : messageOwner(set.group, showFlag(set.group) == kTrue);
        ui_.showMessage(owner, levelOrderPath(set) + " is not an order of level teams (" + *why +
                                   "): it was not loaded.");
        return;
    }
    setLevelOrder(set, std::get<std::vector<std::string>>(*read), false);
}

std::optional<SaveFailure> Championship::saveFile(const std::string& path,
                                                  const std::string& content,
                                                  std::vector<UnkeptBackup>& unkept) {
    if (!backups_) return writeResultsFile(files_, path, content);
    Backups::Saved saved = backups_->save(files_, path, content);
    if (saved.unkept) unkept.push_back({path, *saved.unkept});
    return saved.failure;
}

// No order and no file: nothing to write. An order given up leaves an empty file behind.
std::optional<SaveFailure> Championship::saveLevelOrder(LevelSet set,
                                                        std::vector<UnkeptBackup>& unkept) {
    const std::string path = levelOrderPath(set);
    const std::vector<std::string>& order = levelOrder(set);
    FileFacts facts;
    if (order.empty() && !files_.inspect(path, facts) && !facts.exists && !facts.link)
        return std::nullopt;
    return saveFile(path, levelOrderFileContent(order), unkept);
}

// Once a session: the user then knows that what is typed may be lost, and typing goes on.
void Championship::tellJournalFailure() {
    if (!journal_ || journalFailureTold_ || !journal_->lastFailure()) return;
    journalFailureTold_ = true;
    ui_.showMessage(WindowId::Main, "Unsaved results are not protected: " + journal_->path() +
                                        ": " + journal_->lastFailure()->reason);
}

}  // namespace vexo
