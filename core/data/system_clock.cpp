// SPDX-License-Identifier: GPL-3.0-or-later
#include <chrono>

#include "core/ports/clock.h"

namespace vexo {

namespace {

class SystemClock : public Clock {
public:
    std::int64_t now() override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

}  // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

}  // namespace vexo
