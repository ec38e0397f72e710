// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/data/results_file.h"

namespace vexo {

struct FailedSave {
    std::string path;
    SaveFailure failure;
};

// A file a save replaced (or began to) without keeping what it held as a backup.
struct UnkeptBackup {
    std::string path;  // the results file
    std::string reason;
};

// The message for one or more saves that failed: each file with its reason, then what became
// of the files they were to replace (nothing is said of files that did not exist).
std::string saveFailureMessage(const std::vector<FailedSave>& failures);

// The message for saves of which some failed or replaced a file without keeping a backup of it
// (one list at least is not empty): the failures as above, then each unkept file and why.
std::string saveReportMessage(const std::vector<FailedSave>& failures,
                              const std::vector<UnkeptBackup>& unkept);

}  // namespace vexo
