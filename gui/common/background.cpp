// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/background.h"

#include <QCoreApplication>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vexo::view {

namespace {

class BackgroundThreads {
public:
    void run(std::function<void()> task) {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++pending_;
        if (idle_ == 0 && started_ < kThreads) {
            ++started_;
            std::thread([this] { work(); }).detach();
        }
        wake_.notify_one();
    }

    // Returns once every task given so far has run.
    void drain() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
    }

private:
    static constexpr int kThreads = 2;

    [[noreturn]] void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return !tasks_.empty(); });
            --idle_;
            std::function<void()> task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            lock.lock();
            if (--pending_ == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> tasks_;
    int started_ = 0, idle_ = 0, pending_ = 0;
};

BackgroundThreads& threads() {
    // The threads wait for work until the process ends and are never joined, so the pool is
    // never destroyed; the application, as it goes, waits for the work still running.
    static BackgroundThreads* const pool = [] {
        qAddPostRoutine([] { threads().drain(); });
        return new BackgroundThreads;
    }();
    return *pool;
}

}  // namespace

void runInBackground(std::function<void()> task) {
    threads().run(std::move(task));
}

}  // namespace vexo::view
