// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/data/file_system.h"
#include "core/data/save_report.h"
#include "core/group/group_stage.h"
#include "core/group/thirds.h"
#include "core/info/registry.h"
#include "core/journal/journal.h"
#include "core/knockout/knockout_stage.h"
#include "core/ports/user_interface.h"

namespace vexo {

class Backups;

// The main window's state and everything it drives: the show flags, the stage tabs, which
// windows exist and show, the stage windows themselves (created on first use), seeding,
// and loading and saving the results files.
class Championship {
public:
    // dataFolder holds the championship's results files and ends with its separator; the
    // registry and the program starter serve the About dialog's "System Info..."; the results
    // files, and what the views write, go through files; tournament outlives the championship.
    Championship(UiPort& ui, std::string dataFolder, Registry& registry, ProgramStarter& starter,
                 FileSystem& files, const Tournament& tournament = euro2000());
    Championship(const Championship&) = delete;
    Championship& operator=(const Championship&) = delete;

    // Show flags: -1 while the stage's window is the one showing, 0 otherwise.
    std::int16_t& showFlag(StageId stage) { return showFlags_.at(indexOf(stage)); }

    const Tournament& tournament() const { return tournament_; }

    // The column of the screen this copy's windows stand in (WindowPlace::column): 0, the
    // middle, unless copies of other championships run beside it.
    int windowColumn() const { return windowColumn_; }
    void setWindowColumn(int column) { windowColumn_ = column; }

    bool tabPressed(StageId stage) const { return tabPressed_.at(indexOf(stage)); }
    bool windowExists(WindowId w) const { return exists_.at(windowIndex(w)); }
    bool windowVisible(WindowId w) const { return visible_.at(windowIndex(w)); }

    // The stage windows; the first use creates one (a knockout window seeds itself then).
    GroupStage& group(StageId group);
    KnockoutStage& knockout(StageId stage);
    // The same, for readers that must not create them: null while the window does not exist.
    const GroupStage* findGroup(StageId group) const;
    const KnockoutStage* findKnockout(StageId stage) const;

    // Score boxes of any stage, by box index (the order of the stage's file).
    int boxCount(StageId stage);
    std::string boxText(StageId stage, int box);
    void setBox(StageId stage, int box, std::string text);
    // The user typed a box's text over itself (the digit it held): nothing changes, but the
    // box's rule runs as for a change, so that the focus walks on as the typing expects. A
    // correction of 3:1 to 3:0 is typed "3", "0" as any other.
    void retypeBox(StageId stage, int box);

    // Main window. A click on a stage tab puts the focus in the stage's first box, except on the
    // tab of the window already showing, which then changes nothing the user sees; the tab's
    // shortcut always does.
    void clickTab(StageId stage);
    void tabShortcut(StageId stage);
    void clickHelp();
    void clickAbout();
    void clickLoadAll();
    // Loads every stage as Load All does, from the results files in folder (ending with its
    // separator) in place of the data folder's: the real results a package installs. They are not
    // the user's files, so the texts go into the journal as typed, unsaved until Save.
    void loadAllFrom(const std::string& folder);
    void clickSaveAll();
    void clickExit();
    // The main window's close handling, however it is closed.
    void closeMainWindow();
    bool mainWindowOpen() const { return mainOpen_; }
    // The user closed the help window or the About dialog.
    void dialogClosed(WindowId dialog);
    // The About dialog's "System Info..." button.
    void clickSysInfo();

    // Stage windows.
    void clickStageExit(StageId stage);
    void clickStageLoad(StageId stage);
    void clickStageSave(StageId stage);

    // Seeding: each round up to the given one takes its teams, in the order they are played.
    void seedThrough(StageId round);

    std::string resultsPath(StageId stage) const;

    // Teams the results cannot separate: where the championship ranks them by a fixed order,
    // the fan may give them their real order instead, a group's in its window, the best thirds'
    // in the main window. Whether a set has such an order to give.
    bool ranksLevelTeams(LevelSet set) const;
    // The same for the groups or the best thirds: what the help tells of.
    bool ranksAnyLevelTeams() const;
    // The "Level teams" dialog over the set's level teams (in a group whose places the results
    // decide but whose third is level with other thirds, over the thirds); the order the fan
    // accepts is settled. Where the results decide every place, a message says so.
    void clickLevelTeams(LevelSet set);
    // The set's level teams as they stand, for the dialog.
    LevelOrderDraft levelDraft(LevelSet set);
    // The fan's order ranks the set's level teams while it names exactly them; it is journalled,
    // and saved and loaded with its stage (the best thirds' with Save All and Load All). One
    // that names other teams than the set's, or one twice, changes nothing.
    void settleLevel(LevelSet set, std::vector<std::string> order);
    const std::vector<std::string>& levelOrder(LevelSet set);
    // The order's file: beside its group's results file, or the best thirds' in the data folder.
    std::string levelOrderPath(LevelSet set) const;

    // While a load sets a box: the stage and the line of its file (from 1) that the box takes,
    // so that a message raised by the box's rule can name where the text came from.
    struct LoadPosition {
        StageId stage;
        int line;
    };
    const std::optional<LoadPosition>& loadPosition() const { return loadPosition_; }

    // The file system the results files and the views' exports go through.
    FileSystem& files() const { return files_; }

    // From now on every save keeps what it replaces in backups, which must outlive its use;
    // nullptr (the default): no backups.
    void keepBackups(Backups* backups) { backups_ = backups; }

    // The recovery journal, kept from before the first event on; nullptr (the default): none,
    // and nothing changes. Reads the journal at once, for the start-up dialog; a stage whose
    // texts there are what a load of its file gives is saved already, and leaves the journal.
    // The first write of the journal that fails in the session is told over the main window.
    void keepJournal(Journal* journal);
    // What the journal held when kept: the stages it gives back that differ from their files.
    const JournalFindings& journalFindings() const;
    // The boxes get the journal's texts as if typed into their hidden windows; nothing is saved,
    // and the texts stay in the journal as unsaved.
    void restoreJournal();
    // The journal goes into the backups folder (folder + "backups/") as
    // "journal.<YYYYMMDD-HHMMSS>" (UTC); the state stays empty.
    void discardJournal();

private:
    // Stage windows by stage index, then Help, About and Main. A stage the championship lacks
    // has no window.
    std::size_t windowIndex(WindowId w) const {
        const int stages = tournament_.stageCount();
        if (!isStageWindow(w))
            return static_cast<std::size_t>(stages + static_cast<int>(w.kind) - 1);
        if (indexOf(w.stage) < 0 || indexOf(w.stage) >= stages)
            throw std::out_of_range("no stage " + std::to_string(indexOf(w.stage)));
        return static_cast<std::size_t>(indexOf(w.stage));
    }
    void loadStage(StageId stage, const std::string& folder);
    // Reads the set's order file: a missing one changes nothing, one that is not an order of its
    // teams is told and changes nothing either.
    void loadLevelOrder(LevelSet set);
    // The order as the file holds it, or why it is not one; none for a missing file.
    std::optional<std::variant<std::vector<std::string>, std::string>> readLevelOrder(LevelSet set);
    // Writes the set's order file where there is an order, or a file to empty.
    std::optional<SaveFailure> saveLevelOrder(LevelSet set, std::vector<UnkeptBackup>& unkept);
    std::optional<SaveFailure> saveFile(const std::string& path, const std::string& content,
                                        std::vector<UnkeptBackup>& unkept);
    // Saves the stage's order file, if it has one (the best thirds' for thirdsOrderStage); false
    // when that failed, which failures then tells.
    bool saveLevelOrderOf(StageId stage, std::vector<FailedSave>& failures,
                          std::vector<UnkeptBackup>& unkept);
    // A stage's order as the journal keeps it (names, one a line): the one it holds, and the
    // one its file holds (empty where there is none).
    std::string journalOrderText(StageId stage);
    std::string savedOrderText(StageId stage);
    // Every team a set's order may name.
    std::vector<std::string> levelCandidates(LevelSet set);
    void setLevelOrder(LevelSet set, std::vector<std::string> order, bool typed);

    // The texts a load of the stage's file in folder sets, from its first box on.
    std::vector<std::string> loadedLines(StageId stage, const std::string& folder);
    // Writes the stage's file; what went wrong, if anything. A replaced file that could not be
    // kept as a backup goes into unkept.
    std::optional<SaveFailure> saveStage(StageId stage, std::vector<UnkeptBackup>& unkept);
    void saveAndReport(StageId stage);
    void reportSaves(WindowId owner, const std::vector<FailedSave>& failures,
                     const std::vector<UnkeptBackup>& unkept);
    void ensureExists(StageId stage);
    // The thirds as they rank now, the fan's order of the level ones included; none while a
    // group has no places.
    std::vector<ThirdPlaced> rankedThirds() const;
    // Gives every group's third-placed team its colour from the ranking of the thirds, and
    // every team its fate: through, out or still open.
    void markGoingOn();
    // The runs of teams the results leave level whose places the fates read: in finished groups,
    // and among the thirds of finished groups.
    std::vector<std::vector<TeamAt>> levelRunsOfFinishedGroups(
        const std::vector<GroupSoFar>& groups) const;
    void show(StageId stage);
    void hide(StageId stage);
    void setTab(StageId stage, bool pressed);
    void openStage(StageId stage, bool focusFirstBox);
    void close(WindowId window);
    // Tells the user, the first time in the session, that the journal could not be written.
    void tellJournalFailure();

    UiPort& ui_;
    std::string dataFolder_;
    Registry& registry_;
    ProgramStarter& starter_;
    FileSystem& files_;
    const Tournament& tournament_;
    std::vector<std::int16_t> showFlags_;  // never resized: the stages keep references
    std::vector<std::optional<GroupStage>> groups_;
    std::vector<std::optional<KnockoutStage>> knockouts_;
    std::vector<bool> tabPressed_;
    std::vector<bool> exists_;
    std::vector<bool> visible_;
    bool mainOpen_ = true;
    std::optional<LoadPosition> loadPosition_;
    bool loadingOthers_ = false;            // the files being loaded are not the user's own
    std::vector<std::string> thirdsOrder_;  // the fan's order of the level thirds
    Backups* backups_ = nullptr;
    Journal* journal_ = nullptr;
    bool restoring_ = false;  // the journal's own texts go back into the boxes
    bool journalFailureTold_ = false;
    int windowColumn_ = 0;
};

}  // namespace vexo
