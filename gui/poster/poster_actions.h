// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "core/app/championship.h"
#include "gui/common/dialogs.h"

namespace vexo::view {

// Ctrl+P prints the poster through the system's print dialog; Ctrl+E saves it through a file
// dialog, as PDF, SVG or PNG by the name chosen. Both work from every window of the program and
// draw what the windows hold now, typed but unsaved results included. The shortcuts belong to
// the main window.
void addPosterShortcuts(QWidget& mainWindow, const Championship& core, Dialogs& dialogs);

void printPosterWithDialog(const Championship& core, Dialogs& dialogs, QWidget* owner);
void savePosterWithDialog(const Championship& core, Dialogs& dialogs, QWidget* owner);

}  // namespace vexo::view
