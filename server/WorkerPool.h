#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zereziv::server {

// A fixed set of threads that run queued tasks in order.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False once the pool is shut down: the task is dropped unrun.
    bool Enqueue(std::function<void()> task);
    // Runs what is queued, then ends the threads and waits for them.
    void Shutdown();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool shutDown_ = false;
    std::vector<std::thread> threads_;
};

} // namespace zereziv::server
