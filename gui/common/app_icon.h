// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace vexo::view {

// The program's icon, from the sizes the build draws from its vector picture (those of the icon
// theme, which X window managers are all given); any other size is scaled from the nearest.
QIcon appIcon();

}  // namespace vexo::view
