// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>
#include <QtTest>

#include "gui/app/main_window.h"
#include "gui/app/program.h"
#include "tests/support/temp_folder.h"

namespace vexo::test {

// The whole program over a temporary data folder, with the main window on show.
struct RunningProgram {
    TempFolder dir;
    view::Program program{dir.prefix(), systemRegistry(), systemStarter()};
    view::QtUi& ui = program.ui();
    Championship& core = program.core();

    RunningProgram() { program.mainWindow().show(); }
    bool waitUntilActive() { return QTest::qWaitForWindowActive(ui.mainWindow()); }

    QPushButton* mainButton(const char* objectName) const {
        return ui.mainWindow()->findChild<QPushButton*>(QLatin1String(objectName));
    }
};

}  // namespace vexo::test
