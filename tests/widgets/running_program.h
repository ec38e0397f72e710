// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QtTest>

#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "tests/support/temp_folder.h"

namespace vexo::test {

// The whole program over a temporary data folder and its state folder (journal and backups)
// beside it, with the main window on show; its dialogs are the real ones unless a test answers
// them.
struct RunningProgram {
    TempFolder dir;
    view::Program program;
    view::QtUi& ui = program.ui();
    Championship& core = program.core();

    explicit RunningProgram(view::Dialogs& dialogs = view::qtDialogs())
        : program(dir.prefix(), stateFolder(), systemRegistry(), systemStarter(),
                  systemFileSystem(), dialogs) {
        program.mainWindow().show();
    }
    std::string stateFolder() const { return dir.file("state") + '/'; }
    bool waitUntilActive() { return QTest::qWaitForWindowActive(ui.mainWindow()); }

    QPushButton* mainButton(const char* objectName) const {
        return ui.mainWindow()->findChild<QPushButton*>(QLatin1String(objectName));
    }
};

}  // namespace vexo::test
