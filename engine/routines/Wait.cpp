/*
 * Makes the waits a routine can co_await and tells whether one is over. Each factory here fills
 * the field its kind uses, and ConditionMet later reads it back. Waits on another routine rest on
 * RoutineHandle::IsRunning.
 */
#include "engine/routines/Wait.h"

#include "engine/routines/RoutineTask.h"

namespace Engine
{

Wait Wait::Seconds(float seconds)
{
    Wait wait(Kind::GameSeconds);
    wait.m_seconds = seconds;
    return wait;
}

Wait Wait::RealSeconds(float seconds)
{
    Wait wait(Kind::RealSeconds);
    wait.m_seconds = seconds;
    return wait;
}

Wait Wait::Until(std::function<bool()> predicate)
{
    Wait wait(Kind::Condition);
    wait.m_predicate = std::move(predicate);
    return wait;
}

// Until with the wanted answer flipped: ConditionMet ends the wait once the predicate answers
// false.
Wait Wait::While(std::function<bool()> predicate)
{
    Wait wait = Until(std::move(predicate));
    wait.m_until = false;
    return wait;
}

Wait Wait::For(std::shared_ptr<CustomWait> condition)
{
    Wait wait(Kind::Custom);
    wait.m_custom = std::move(condition);
    return wait;
}

Wait Wait::For(RoutineHandle routine)
{
    Wait wait(Kind::Routine);
    wait.m_routine = std::move(routine);
    return wait;
}

bool Wait::ConditionMet() const
{
    switch (m_kind)
    {
    case Kind::Condition:
        // An empty predicate counts as met, so it can't hold a routine forever.
        return !m_predicate || m_predicate() == m_until;
    case Kind::Custom:
        return !m_custom || !m_custom->KeepWaiting();
    case Kind::Routine:
        return !m_routine.IsRunning();
    default:
        return true;
    }
}

bool RoutineHandle::IsRunning() const
{
    // A handle whose task is gone locks to null and counts as not running.
    std::shared_ptr<Detail::RoutineTask> task = m_task.lock();
    return task && !task->Done();
}

} // namespace Engine
