#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine
{

/// A few threads for background work (file reads) that are joined when the pool goes: work still
/// queued then is dropped, work already running finishes first. Each runtime owns one.
class WorkerPool
{
public:
    explicit WorkerPool(int threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// Queues work for the next free thread; the threads start on the first call.
    void Run(std::function<void()> work);
    /// Waits until no work is queued or running (work that is done may have posted more elsewhere).
    void WaitIdle();
    /// Drops the queued work, waits for the running work and ends the threads; later work runs nowhere.
    void Join();

private:
    void Serve();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_queue;
    std::vector<std::thread> m_threads;
    int m_size;
    int m_running = 0;
    bool m_stopping = false;
};

} // namespace Engine
