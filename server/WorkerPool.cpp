/*
 * Threads take tasks from one queue, with the queue and the shutdown flag guarded by the same
 * mutex. Enqueue adds a task and wakes one thread; Shutdown sets the flag, wakes them all and
 * joins them.
 */
#include "server/WorkerPool.h"

namespace zereziv::server {

WorkerPool::WorkerPool(std::size_t threads) {
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        threads_.emplace_back([this] { Run(); });
    }
}

WorkerPool::~WorkerPool() {
    Shutdown();
}

bool WorkerPool::Enqueue(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        if (shutDown_) {
            return false;
        }
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        shutDown_ = true;
    }
    wake_.notify_all();
    // Joined threads are skipped, so the destructor can follow an explicit Shutdown.
    for (auto& thread : threads_) {
        if (thread.joinable()) {
            thread.join();
        }
    }
}

void WorkerPool::Run() {
    while (true) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return shutDown_ || !tasks_.empty(); });
            // Empty after the wait means shutdown; otherwise queued tasks still run first.
            if (tasks_.empty()) {
                return;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Run outside the lock, so that other threads can take tasks meanwhile.
        task();
    }
}

} // namespace zereziv::server
