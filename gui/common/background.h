// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <future>
#include <memory>

namespace vexo::view {

// Runs a task on the threads that prepare fonts and pictures beside the main thread while a
// window is built. They are two, because each thread pays for its own stack and malloc arena,
// and plain threads, because a first QThreadPool task waits milliseconds for its thread to start.
void runInBackground(std::function<void()> task);

// Runs `work` in the background; its result, or its exception, comes from the future.
template <class Work>
auto inBackground(Work work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    runInBackground([task] { (*task)(); });
    return result;
}

}  // namespace vexo::view
