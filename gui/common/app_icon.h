// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace vexo::view {

// The program's icon, drawn from its vector picture at every size asked. On X the first call
// starts drawing the sizes a window manager takes for a window's icon on a background thread, so
// that the first window does not wait for them at its show; each size is drawn once.
QIcon appIcon();

// The sizes drawn ahead, also the icon's available sizes: those X window managers are given.
QList<QSize> appIconSizes();

}  // namespace vexo::view
