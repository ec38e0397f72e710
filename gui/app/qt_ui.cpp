// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/qt_ui.h"

#include "core/data/tournament.h"
#include "gui/app/main_window.h"
#include "gui/common/focus.h"
#include "gui/common/view_support.h"
#include "gui/group/group_window.h"
#include "gui/info/about_dialog.h"
#include "gui/info/help_window.h"
#include "gui/knockout/knockout_window.h"

namespace vexo::view {

void QtUi::attach(Championship& core, MainWindow& main) {
    core_ = &core;
    main_ = &main;
    stages_.assign(static_cast<std::size_t>(core.tournament().stageCount()), nullptr);
}

StageWindow* QtUi::stageWindow(StageId stage) const {
    return stages_.at(indexOf(stage));
}

StageWindow* QtUi::buildStage(StageId stage) {
    QPointer<StageWindow>& window = stages_.at(indexOf(stage));
    if (!window) {
        switch (core_->tournament().stage(stage).kind) {
            case StageKind::Group:
                window = new GroupWindow(*core_, stage, main_);
                break;
            case StageKind::Knockout:
                window = new KnockoutWindow(*core_, stage, main_);
                break;
        }
    }
    return window;
}

QWidget* QtUi::dialog(WindowId window) const {
    if (window == WindowId::Help) return help_;
    if (window == WindowId::About) return about_;
    return nullptr;
}

// Created when shown after being closed, so they centre themselves anew.
QWidget* QtUi::buildDialog(WindowId window) {
    if (window == WindowId::Help && !help_) help_ = new HelpWindow(*core_, main_);
    if (window == WindowId::About && !about_) about_ = new AboutDialog(*core_, main_);
    return dialog(window);
}

QWidget* QtUi::window(WindowId window) const {
    if (window == WindowId::Main) return main_;
    if (isStageWindow(window)) return stageWindow(window.stage);
    return dialog(window);
}

void QtUi::moveFocus(const FieldRef& target) {
    if (StageWindow* window = stageWindow(target.stage)) {
        if (QWidget* widget = window->widgetFor(target)) giveFocus(widget);
    }
}

bool QtUi::arrangeLevelTeams(WindowId owner, LevelOrderDraft& draft) {
    QWidget* ownerWindow = window(owner);
    return dialogs_.levelTeams(ownerWindow ? ownerWindow : main_.data(), draft);
}

void QtUi::showMessage(WindowId owner, const std::string& text) {
    QWidget* ownerWindow = window(owner);
    dialogs_.message(ownerWindow ? ownerWindow : main_.data(), qs(text));
}

void QtUi::fieldChanged(const FieldRef& field) {
    if (field.kind == FieldRef::Kind::Tab) {
        if (main_) main_->refreshTab(field.stage);
        return;
    }
    if (StageWindow* window = stageWindow(field.stage)) window->refresh(field);
}

void QtUi::showWindow(WindowId window) {
    QWidget* shown = isStageWindow(window) ? buildStage(window.stage) : buildDialog(window);
    if (!shown) return;
    // A window the user minimised is still visible to Qt: show() alone would leave it down.
    shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void QtUi::hideWindow(WindowId window) {
    if (!isStageWindow(window)) return;
    StageWindow* stage = stageWindow(window.stage);
    if (!stage) return;
    const bool wasActive = stage->isActiveWindow();
    stage->hide();
    // Without a window manager nobody else would give the keyboard back to the main window.
    if (wasActive && main_) main_->activateWindow();
}

// Only closed: a stage window goes with the main window, its parent, when the program ends. A
// deletion carried out inside a message box's event loop would free the box under it.
void QtUi::closeWindow(WindowId window) {
    if (window == WindowId::Main) {
        if (main_ && main_->isVisible()) main_->close();
        return;
    }
    if (QWidget* open = dialog(window)) {
        open->close();
        return;
    }
    if (!isStageWindow(window)) return;
    if (StageWindow* stage = stageWindow(window.stage)) {
        stage->closeForGood();
    }
}

}  // namespace vexo::view
