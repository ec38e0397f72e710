// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace vexo::view {

// vexo2000 --backups and vexo2000 --restore-backup NAME, on the backups in the state folder and
// the results files in the data folder. They need no display and start no Qt application. Each
// returns the exit code: 0 once done, 2 when it cannot be (with one line on standard error).
int runBackupListing();
int runBackupRestore(const QString& name);

}  // namespace vexo::view
