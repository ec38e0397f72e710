// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "gui/app/main_window.h"
#include "gui/app/qt_ui.h"
#include "gui/app/stage_tab.h"
#include "gui/common/stage_window.h"
#include "gui/common/svg_picture.h"
#include "gui/common/view_support.h"
#include "tests/widgets/running_program.h"

// The fields of a window looked up by their object names. A missing field reads as a text that
// names it, so a comparison fails with that name instead of crashing.
namespace vexo::test {

inline QString missing(const QString& name) {
    return QStringLiteral("<no field %1>").arg(name);
}

inline QString labelText(const QWidget* window, const QString& name) {
    const auto* label = window->findChild<QLabel*>(name);
    return label ? label->text() : missing(name);
}

inline QColor labelColour(const QWidget* window, const QString& name) {
    const auto* label = window->findChild<QLabel*>(name);
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}

inline QLineEdit* box(const QWidget* window, const QString& name) {
    return window->findChild<QLineEdit*>(name);
}

inline QString boxText(const QWidget* window, const QString& name) {
    const QLineEdit* edit = box(window, name);
    return edit ? edit->text() : missing(name);
}

inline QString pictureSource(const QWidget* window, const QString& name) {
    const auto* picture = window->findChild<view::SvgPicture*>(name);
    return picture ? picture->source() : missing(name);
}

inline QString flagOf(const char* code) {
    return QStringLiteral(":/flags/%1.svg").arg(QLatin1String(code));
}

inline QString named(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

// The stage windows' three buttons.
inline bool hasStageButtons(const QWidget* window) {
    const std::pair<const char*, const char*> buttons[] = {
        {"butLoad", "Load"}, {"butExit", "Exit"}, {"butSave", "Save"}};
    for (const auto& [name, text] : buttons) {
        const auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        if (!button || button->text() != QLatin1String(text)) return false;
    }
    return true;
}

// Clicks the push button of that name in the window; false if there is none.
inline bool clickButton(const QWidget* window, const char* name) {
    auto* button = window->findChild<QPushButton*>(QLatin1String(name));
    if (!button) return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

// Clicks the stage's tab on the main window; the stage's window once it is the active one.
inline view::StageWindow* openStage(RunningProgram& app, StageId stage) {
    QTest::mouseClick(app.ui.mainWindow()->tab(stage), Qt::LeftButton);
    view::StageWindow* window = app.ui.stageWindow(stage);
    if (!window) return nullptr;
    // Activation comes asynchronously, after the click that showed the window.
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i) QTest::qWait(10);
    return QApplication::activeWindow() == window ? window : nullptr;
}

}  // namespace vexo::test
