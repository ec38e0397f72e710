// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThreadPool>
#include <future>
#include <memory>

namespace vexo::view {

// The threads that prepare fonts and pictures beside the main thread while a window is built.
// They are few because each thread pays for its own stack and malloc arena, which a thread per
// task would pay again and again.
QThreadPool& backgroundThreads();

// Runs `work` on the background threads; its result, or its exception, comes from the future.
template <class Work>
auto inBackground(Work work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    backgroundThreads().start([task] { (*task)(); });
    return result;
}

}  // namespace vexo::view
