// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include "core/app/championship.h"
#include "gui/common/dialogs.h"

namespace vexo::view {

// What the box at start-up says: each stage with unsaved results, by its window's caption, and
// when they were last typed (local time), then what of the journal was dropped, if anything.
QString unsavedResultsText(const Tournament& tournament, const JournalFindings& findings);

// At start-up, over the main window: the results the journal gave back from the last run are
// restored or discarded, as the user answers. A journal that gave nothing back but had to be
// cut or ignored says so in a box of its own.
void offerUnsavedResults(Championship& core, QWidget* owner, Dialogs& dialogs);

}  // namespace vexo::view
