// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/app/championship.h"
#include "gui/common/dialogs.h"

class QWidget;

namespace vexo::view {

// Where the real results of the shipped championships may lie, as folders of results files
// named by their ids: installed beside the program (share/vexo2000/results under its prefix),
// or in results/ beside it (the build folder, a Windows installation).
std::vector<std::string> realResultsFolders();

// Ctrl+O of every window: the Championships dialog over owner, then what the user chose there.
// Another championship starts beside this one (or its running copy comes to the front); the
// open one's window comes to the front, or takes its real results as Load All would. A
// description file is checked and kept first, or refused with the line that tells why.
void chooseChampionship(QWidget* owner, Championship& core, Dialogs& dialogs);

// Puts the installed real results of the open championship into its boxes, or tells over
// owner that there are none.
void loadRealResults(QWidget* owner, Championship& core, Dialogs& dialogs);

}  // namespace vexo::view
