// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace vexo {

// The time of day, behind a seam so that tests can set it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t now() = 0;  // seconds since 1970-01-01 UTC
};

// The system's clock.
Clock& systemClock();

}  // namespace vexo
