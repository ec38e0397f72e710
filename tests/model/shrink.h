// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "tests/model/step.h"

namespace vexo::model {

// A short sequence that still fails: ever smaller runs of steps are left out while the rest still
// fails (delta debugging), then long texts are tried shorter.
std::vector<Step> shrink(std::vector<Step> steps,
                         const std::function<bool(const std::vector<Step>&)>& fails);

}  // namespace vexo::model
