// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include "core/ports/idle_work.h"

namespace vexo::view {

// The core's idle work, run by a zero timer: Qt fires it once the events already in the queue
// are handled. What still waits when this goes is dropped with it.
class QtIdleWork : public IdleWork {
public:
    void whenIdle(std::function<void()> work) override {
        QTimer::singleShot(0, &owner_, std::move(work));
    }

private:
    QObject owner_;
};

}  // namespace vexo::view
