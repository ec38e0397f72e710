// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/championship.h"
#include "core/ports/user_interface.h"

namespace vexo::view {

// The core's outside world when the program runs without windows: there is no focus to move
// and no window to show, and every message becomes one line on standard error. A message
// raised while a load sets a box names the file and the line the text came from.
class CommandLineUi : public UiPort {
public:
    // Called once the core stands, before it loads anything.
    void attach(const Championship& core) { core_ = &core; }

    void moveFocus(const FieldRef&) override {}
    void showMessage(WindowId, const std::string& text) override;
    void fieldChanged(const FieldRef&) override {}
    void showWindow(WindowId) override {}
    void hideWindow(WindowId) override {}
    void closeWindow(WindowId) override {}

private:
    const Championship* core_ = nullptr;
};

}  // namespace vexo::view
