// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/clock.h"

namespace vexo::test {

// A clock that stands where the test sets it: 2000-06-10 18:45:30 UTC to begin with.
class FixedClock : public Clock {
public:
    std::int64_t time = 960662730;
    std::int64_t now() override { return time; }
};

}  // namespace vexo::test
