/*
 * Collects work under a mutex for one thread to take and run later.
 */
#include "engine/core/MainThreadQueue.h"

namespace Engine
{

void MainThreadQueue::Post(std::function<void()> work)
{
    std::lock_guard lock(m_mutex);
    m_work.push_back(std::move(work));
}

void MainThreadQueue::Drain()
{
    // Taken out under the lock but run outside it, so an item may itself call Post.
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(m_mutex);
        work.swap(m_work);
    }
    for (auto& item : work)
        if (item)
            item();
}

} // namespace Engine
