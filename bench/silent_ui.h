// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/user_interface.h"

namespace vexo::bench {

// The benchmarks drive the core alone: focus moves, messages and repaints go nowhere.
class SilentUi : public UiPort {
public:
    void moveFocus(const FieldRef&) override {}
    void showMessage(WindowId, const std::string&) override {}
    void fieldChanged(const FieldRef&) override {}
    void showWindow(WindowId) override {}
    void hideWindow(WindowId) override {}
    void closeWindow(WindowId) override {}
};

}  // namespace vexo::bench
