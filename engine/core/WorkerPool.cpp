/*
 * Runs queued callables on a fixed number of threads that start with the first item. Run appends
 * under the mutex and wakes one thread; Serve takes items from the front and runs them unlocked,
 * counting them in m_running, which WaitIdle watches together with the queue. Join sets
 * m_stopping, after which Run ignores new work.
 */
#include "engine/core/WorkerPool.h"

#include "engine/diagnostics/Log.h"

#include <exception>

namespace Engine
{

WorkerPool::WorkerPool(int threads) : m_size(threads < 1 ? 1 : threads) {}

WorkerPool::~WorkerPool()
{
    Join();
}

void WorkerPool::Run(std::function<void()> work)
{
    std::lock_guard lock(m_mutex);
    if (m_stopping)
        return;
    m_queue.push_back(std::move(work));
    if (m_threads.empty())
        for (int i = 0; i < m_size; ++i)
            m_threads.emplace_back([this] { Serve(); });
    m_wake.notify_one();
}

void WorkerPool::WaitIdle()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

void WorkerPool::Join()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_idle.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
}

void WorkerPool::Serve()
{
    for (;;)
    {
        std::function<void()> work;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // The wait ends with an empty queue only when the pool is stopping, so this is the
            // thread's way out.
            if (m_queue.empty())
                return;
            work = std::move(m_queue.front());
            m_queue.pop_front();
            // Counted under the same lock as the pop; otherwise WaitIdle could see an empty queue
            // and nothing running while this item is in hand.
            ++m_running;
        }
        try
        {
            work();
        }
        catch (const std::exception& exception)
        {
            Log::Error(std::string("WorkerPool: background work stopped with an error: ") + exception.what());
        }
        std::lock_guard lock(m_mutex);
        --m_running;
        m_idle.notify_all();
    }
}

} // namespace Engine
