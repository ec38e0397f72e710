// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vexo::view {

// Asks the window manager to leave a window off the taskbar. Call it from the window's
// showEvent, which comes before the window is mapped: window managers drop the request
// whenever a window is hidden, and read it only when it is mapped.
void keepOffTaskbar(QWidget* window);

}  // namespace vexo::view
