// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/app/championship.h"
#include "core/ports/user_interface.h"
#include "gui/common/dialogs.h"

namespace vexo::view {

class AboutDialog;
class HelpWindow;
class MainWindow;
class StageWindow;

// Carries out in Qt what the core asks for: builds windows when they first show, repaints
// changed fields, moves the focus and raises message boxes. A stage window, once built, lives
// until the program ends and is only shown and hidden, keeping its place. Owns no window: every
// other window is a child of the main window.
class QtUi : public UiPort {
public:
    explicit QtUi(Dialogs& dialogs) : dialogs_(dialogs) {}
    // Called once the main window stands, before the first event.
    void attach(Championship& core, MainWindow& main);
    MainWindow* mainWindow() const { return main_; }
    // The stage's window, or null before it first shows.
    StageWindow* stageWindow(StageId stage) const;
    QWidget* dialog(WindowId window) const;  // the help window or the About dialog, if open

    void moveFocus(const FieldRef& target) override;
    void showMessage(WindowId owner, const std::string& text) override;
    void fieldChanged(const FieldRef& field) override;
    void showWindow(WindowId window) override;
    void hideWindow(WindowId window) override;
    void closeWindow(WindowId window) override;
    bool arrangeLevelTeams(WindowId owner, LevelOrderDraft& draft) override;

private:
    StageWindow* buildStage(StageId stage);
    QWidget* buildDialog(WindowId window);
    QWidget* window(WindowId window) const;

    Dialogs& dialogs_;
    Championship* core_ = nullptr;
    QPointer<MainWindow> main_;
    std::vector<QPointer<StageWindow>> stages_;  // by stage, sized on attach
    QPointer<HelpWindow> help_;
    QPointer<AboutDialog> about_;
};

}  // namespace vexo::view
