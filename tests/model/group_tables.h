// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/data/stage.h"

// The fixed tables of the group windows: which slots play in each fixture row, and which cell of
// the cross table holds a slot's result against an opponent (lebA(row) is 2*row, lebB(row)
// 2*row+1; -1 for a slot against itself).
namespace vexo::model {

int firstSlot(StageId group, int row);
int secondSlot(StageId group, int row);
int cellOf(StageId group, int slot, int opponent);

}  // namespace vexo::model
