#pragma once

#include <QPushButton>
#include <QtTest>

#include "core/app/championship.h"
#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "tests/support/temp_folder.h"

namespace vexo::test {

// The whole program over a temporary data folder: core, views and the main window on show.
struct RunningProgram {
    TempFolder dir;
    view::QtUi ui;
    Championship core{ui, dir.prefix()};

    RunningProgram() {
        ui.attach(core);
        ui.mainWindow()->show();
    }
    bool waitUntilActive() { return QTest::qWaitForWindowActive(ui.mainWindow()); }

    QPushButton* mainButton(const QString& text) const {
        for (QPushButton* b : ui.mainWindow()->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        return nullptr;
    }
};

}  // namespace vexo::test
