// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "core/app/championship.h"
#include "gui/app/qt_ui.h"

namespace vexo::view {

class MainWindow;

// The running program: the core first, then the views over it. Members go in reverse order, so
// the windows are gone before the core they show.
class Program {
public:
    // Tests may answer the dialogs in place of the user.
    Program(std::string dataFolder, Registry& registry, ProgramStarter& starter, FileSystem& files,
            Dialogs& dialogs = qtDialogs());
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Championship& core() { return core_; }
    QtUi& ui() { return ui_; }
    MainWindow& mainWindow() { return *main_; }

private:
    QtUi ui_;
    Championship core_;
    std::unique_ptr<MainWindow> main_;  // and, as its children, every other window
};

}  // namespace vexo::view
