// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/championship.h"
#include "tests/model/program_state.h"

namespace vexo::model {

// The core's state in the model's shape. Only windows that exist are read, so that reading
// creates nothing.
ProgramState snapshot(Championship& app);

}  // namespace vexo::model
