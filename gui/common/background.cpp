// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/background.h"

namespace vexo::view {

QThreadPool& backgroundThreads() {
    static QThreadPool* const threads = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(2);
        return pool;
    }();
    return *threads;
}

}  // namespace vexo::view
