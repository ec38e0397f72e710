// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/qt_ui.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "core/app/stage_table.h"
#include "gui/app/main_window.h"
#include "gui/common/app_icon.h"
#include "gui/common/view_support.h"
#include "gui/group/group_window.h"
#include "gui/info/about_dialog.h"
#include "gui/info/help_window.h"
#include "gui/knockout/knockout_window.h"

namespace vexo::view {

void QtUi::attach(Championship& core, MainWindow& main) {
    core_ = &core;
    main_ = &main;
}

StageWindow* QtUi::stageWindow(StageId stage) const {
    return stages_.at(indexOf(stage));
}

StageWindow* QtUi::buildStage(StageId stage) {
    QPointer<StageWindow>& window = stages_.at(indexOf(stage));
    if (!window) {
        switch (stageFacts(stage).kind) {
            case StageKind::Group:
                window = new GroupWindow(*core_, stage, main_);
                break;
            case StageKind::Knockout:
                window = new KnockoutWindow(*core_, stage, main_);
                break;
        }
        if (const std::optional<QPoint>& place = places_.at(indexOf(stage))) {
            window->placeAt(*place);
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

void QtUi::moveFocus(const FieldRef& target) {
    if (StageWindow* window = stageWindow(target.stage)) {
        if (QWidget* widget = window->widgetFor(target)) widget->setFocus(Qt::OtherFocusReason);
    }
}

// Modal, no icon, one OK button. Without a window manager nobody hands the focus back when
// the box closes, so the window that raised it is activated again, its focus where it was.
void QtUi::showMessage(const std::string& text) {
    QWidget* owner = QApplication::activeWindow();
    if (!owner || !owner->isVisible()) owner = main_;
    QPointer<QWidget> focus = owner ? owner->focusWidget() : nullptr;
    QPointer<QWidget> ownerGuard = owner;
    {
        QMessageBox box(QMessageBox::NoIcon, qs(kAppTitle), QString::fromStdString(text),
                        QMessageBox::Ok, owner);
        box.setWindowIcon(appIcon());
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }
    if (ownerGuard && ownerGuard->isVisible()) {
        ownerGuard->activateWindow();
        if (focus) focus->setFocus(Qt::OtherFocusReason);
    }
}

void QtUi::fieldChanged(const FieldRef& field) {
    if (field.kind == FieldRef::Kind::Tab) {
        if (main_) main_->refreshTab(field.stage);
        return;
    }
    if (StageWindow* window = stageWindow(field.stage)) window->refresh(field);
}

void QtUi::showWindow(WindowId window) {
    QWidget* shown = nullptr;
    if (indexOf(window) < kStageCount) {
        StageWindow* stage = buildStage(static_cast<StageId>(indexOf(window)));
        // Only a stage tab or its shortcut shows a stage window; the user starts in its first
        // box.
        stage->focusFirstBox();
        shown = stage;
    } else {
        shown = buildDialog(window);
    }
    if (!shown) return;
    // A window the user minimised is still visible to Qt: show() alone would leave it down.
    shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void QtUi::hideWindow(WindowId window) {
    if (indexOf(window) >= kStageCount) return;
    QPointer<StageWindow>& stage = stages_.at(indexOf(window));
    if (!stage) return;
    const bool wasActive = stage->isActiveWindow();
    places_.at(indexOf(window)) = stage->pos();
    stage->hideAndDelete();
    stage = nullptr;
    // Without a window manager nobody else would give the keyboard back to the main window.
    if (wasActive && main_) main_->activateWindow();
}

void QtUi::closeWindow(WindowId window) {
    if (window == WindowId::Main) {
        if (main_ && main_->isVisible()) main_->close();
        return;
    }
    if (QWidget* open = dialog(window)) {
        open->close();
        return;
    }
    if (indexOf(window) >= kStageCount) return;
    if (StageWindow* stage = stageWindow(static_cast<StageId>(indexOf(window)))) {
        stage->closeForGood();
        stage->deleteLater();
    }
}

}  // namespace vexo::view
