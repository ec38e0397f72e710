// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/app/championship.h"
#include "core/journal/backups.h"
#include "core/journal/journal.h"
#include "gui/app/qt_idle_work.h"
#include "gui/app/qt_ui.h"

namespace vexo::view {

class MainWindow;

// The running program: the core first, then the views over it. Members go in reverse order, so
// the windows are gone before the core they show, and the core before the journal and backups it
// writes.
class Program {
public:
    // stateFolder holds the journal of unsaved texts and the backups of replaced results files
    // (the user's is defaultStateFolder()); none keeps neither. The results files, the journal and
    // the backups go through files. Tests may answer the dialogs in place of the user. The
    // folders are the championship's own; tournament outlives the program. The windows stand in
    // windowColumn of the screen (WindowPlace).
    Program(std::string dataFolder, std::optional<std::string> stateFolder, Registry& registry,
            ProgramStarter& starter, FileSystem& files, Dialogs& dialogs = qtDialogs(),
            const Tournament& tournament = euro2000(), int windowColumn = 0);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the main window; once it stands, the user is asked what to do with the texts the
    // journal gave back, if any.
    void show();

    Championship& core() { return core_; }
    QtUi& ui() { return ui_; }
    MainWindow& mainWindow() { return *main_; }

private:
    Dialogs& dialogs_;
    std::unique_ptr<Journal> journal_;
    // Gone before the journal, which syncs what it has left when it closes.
    QtIdleWork idle_;
    std::unique_ptr<Backups> backups_;
    QtUi ui_;
    Championship core_;
    std::unique_ptr<MainWindow> main_;  // and, as its children, every other window
};

}  // namespace vexo::view
