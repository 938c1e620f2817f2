#pragma once

#include <memory>

namespace Engine
{

namespace Detail
{
struct RoutineTask;
}

/// Names a started routine; empty (null) when nothing was started.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<Detail::RoutineTask>& task)
        : m_task(task), m_set(task != nullptr)
    {
    }

    /// True when a routine was started, whether or not it still runs.
    explicit operator bool() const { return m_set; }
    /// True while the routine has neither finished nor been stopped.
    bool IsRunning() const;
    std::shared_ptr<Detail::RoutineTask> Task() const { return m_task.lock(); }
    bool operator==(const RoutineHandle& other) const
    {
        return !m_task.owner_before(other.m_task) && !other.m_task.owner_before(m_task) &&
               m_set == other.m_set;
    }

private:
    std::weak_ptr<Detail::RoutineTask> m_task;
    bool m_set = false;
};

} // namespace Engine
