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

// The message for one or more saves that failed: each file with its reason, then what became
// of the files they were to replace (nothing is said of files that did not exist).
std::string saveFailureMessage(const std::vector<FailedSave>& failures);

}  // namespace vexo
