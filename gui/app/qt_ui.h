// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>

#include "core/app/championship.h"
#include "core/ports/user_interface.h"

namespace vexo::view {

class AboutDialog;
class HelpWindow;
class MainWindow;
class StageWindow;

// Carries out in Qt what the core asks for: builds windows when they show, repaints changed
// fields, moves the focus and raises message boxes. A hidden stage window is deleted: the core
// holds everything it showed, so it is built anew, where it stood, when it shows again. Owns no
// window: every other window is a child of the main window.
class QtUi : public UiPort {
public:
    // Called once the main window stands, before the first event.
    void attach(Championship& core, MainWindow& main);
    MainWindow* mainWindow() const { return main_; }
    // The stage's window, or null while it is hidden.
    StageWindow* stageWindow(StageId stage) const;
    QWidget* dialog(WindowId window) const;  // the help window or the About dialog, if open

    void moveFocus(const FieldRef& target) override;
    void showMessage(const std::string& text) override;
    void fieldChanged(const FieldRef& field) override;
    void showWindow(WindowId window) override;
    void hideWindow(WindowId window) override;
    void closeWindow(WindowId window) override;

private:
    StageWindow* buildStage(StageId stage);
    QWidget* buildDialog(WindowId window);

    Championship* core_ = nullptr;
    QPointer<MainWindow> main_;
    std::array<QPointer<StageWindow>, kStageCount> stages_{};
    std::array<std::optional<QPoint>, kStageCount> places_{};  // of windows hidden
    QPointer<HelpWindow> help_;
    QPointer<AboutDialog> about_;
};

}  // namespace vexo::view
