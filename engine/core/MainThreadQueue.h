#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Engine
{

/// Work handed to the main thread from other threads; the runtime runs it at the start of each frame.
/// Background work keeps a shared pointer to the queue, so it may finish after its runtime is gone.
class MainThreadQueue
{
public:
    /// Callable from any thread.
    void Post(std::function<void()> work);
    /// Runs what was posted so far; main thread only.
    void Drain();

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_work;
};

} // namespace Engine
