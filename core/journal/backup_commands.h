// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/journal/backups.h"

namespace vexo {

// What a command run without windows prints and how it ends.
struct CommandOutcome {
    int exitCode = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// vexo2000 --backups: every backup, newest first, with its time and how many boxes of it hold
// a score. Exit 2 where the backups folder cannot be read.
CommandOutcome listBackups(Backups& backups);

// vexo2000 --restore-backup NAME: puts the backup back into dataFolder as its results file,
// keeping what it replaces. Exit 2, with one line, for a name that is no backup's, a journal,
// or a save that failed; exit 0 otherwise, with a warning where what it replaced was not kept.
CommandOutcome restoreBackup(Backups& backups, const std::string& name,
                             const std::string& dataFolder);

}  // namespace vexo
