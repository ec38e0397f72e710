// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "core/app/championship.h"

namespace vexo::view {

// Ctrl+P prints the poster through the system's print dialog; Ctrl+E saves it through a file
// dialog, as PDF, SVG or PNG by the name chosen. Both draw what the windows hold now, typed but
// unsaved results included.
void addPosterShortcuts(QWidget& window, const Championship& core);

void printPosterWithDialog(const Championship& core, QWidget* parent);
void savePosterWithDialog(const Championship& core, QWidget* parent);

}  // namespace vexo::view
