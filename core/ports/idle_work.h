// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace vexo {

// Work the core leaves for when the program is idle: run on the same thread once the events
// already queued are handled (the views' event loop does it). Work still waiting when the
// program ends is dropped, so whoever asks runs it itself at its end.
class IdleWork {
public:
    virtual ~IdleWork() = default;
    virtual void whenIdle(std::function<void()> work) = 0;
};

}  // namespace vexo
