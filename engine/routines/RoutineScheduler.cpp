/*
 * Runs routines as tasks that suspend on a wait and are resumed by passes over the task list.
 * Start runs the first step at once; when a routine awaits something, the hooks in Detail record
 * the wait and the innermost frame on its task. RunPass then tests each waiting task and resumes
 * those whose wait has ended. Stopping, failing and finishing only mark a task while its code is
 * running; its frames are destroyed once control is back in Resume.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/diagnostics/ExceptionText.h"
#include "engine/diagnostics/Log.h"
#include "engine/routines/RoutineTask.h"

#include <algorithm>

namespace Engine
{

namespace Detail
{

void BeginWait(RoutineTask& task, Routine::Handle waiting, Wait wait)
{
    const RoutineClock& clock = task.scheduler->Clock();
    task.current = waiting;
    task.waitFrame = clock.FrameCount();
    // Lets WaitEnds tell a wait begun during the running pass from an older one.
    task.waitSerial = task.scheduler->CurrentSerial();
    if (wait.GetKind() == Wait::Kind::GameSeconds)
        task.target = clock.GameTime() + wait.Duration();
    else if (wait.GetKind() == Wait::Kind::RealSeconds)
        task.target = clock.RealtimeSinceStartup() + wait.Duration();
    task.wait = std::move(wait);
}

void EnterNested(RoutineTask& task, Routine::Handle nested)
{
    task.current = nested;
}

std::coroutine_handle<> FinishFrame(RoutineTask& task, std::coroutine_handle<> continuation) noexcept
{
    if (continuation && !task.stopped)
    {
        // The parent's handle arrives without its type; the cast back holds because only a Routine
        // can await a nested one.
        task.current = Routine::Handle::from_address(continuation.address());
        return continuation;
    }
    task.finished = true;
    task.current = {};
    // Nothing is left to continue, so control returns to the resume() call in Resume.
    return std::noop_coroutine();
}

void FailTask(RoutineTask& task, std::exception_ptr error)
{
    Log::Error("A routine stopped with an error: " + ExceptionText(error), task.owner);
    // Being marked stopped also keeps FinishFrame from continuing the parent: an error in a nested
    // routine ends the whole task.
    task.stopped = true;
}

} // namespace Detail

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine)
{
    Routine::Handle frame = routine.Release();
    auto task = std::make_shared<Detail::RoutineTask>(*this, &owner, frame);
    // Both this pointer and the list entry must be in place before the first step, which may
    // already await, or stop its owner's routines.
    frame.promise().task = task.get();
    m_tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void RoutineScheduler::Stop(Detail::RoutineTask& task)
{
    // A task that is done but still has its root goes on, so that its frames are destroyed;
    // WaitEndsOrFails relies on this.
    if (task.Done() && !task.root)
        return;
    if (!task.finished)
        task.stopped = true;
    // A coroutine must not be destroyed while it executes, so a routine stopping itself is cleaned
    // up by Resume.
    if (!task.running)
        task.DestroyFrames();
}

void RoutineScheduler::StopAll(const Object& owner)
{
    // Works on a copy, as destroying frames runs destructors that may start or stop routines and
    // change m_tasks.
    std::vector<std::shared_ptr<Detail::RoutineTask>> tasks = m_tasks;
    for (const auto& task : tasks)
        if (task->owner == &owner)
            Stop(*task);
}

void RoutineScheduler::StopEverything()
{
    std::vector<std::shared_ptr<Detail::RoutineTask>> tasks = m_tasks;
    for (const auto& task : tasks)
        Stop(*task);
    if (m_walking == 0)
        m_tasks.clear();
}

std::size_t RoutineScheduler::RunningCount() const
{
    return std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& task) { return !task->Done(); });
}

void RoutineScheduler::RunPass(Pass pass)
{
    ++m_serial;
    ++m_walking;
    // The copy keeps the tasks alive and the loop valid while routines start others; those
    // newcomers are not visited in this pass.
    std::vector<std::shared_ptr<Detail::RoutineTask>> tasks = m_tasks;
    for (const auto& task : tasks)
        if (!task->Done() && !task->running && WaitEndsOrFails(*task, pass))
            Resume(*task);
    --m_walking;
    Compact();
}

// Catches what a condition throws. Let through, it would leave RunPass with m_walking still
// raised, and Compact would never tidy the list again.
bool RoutineScheduler::WaitEndsOrFails(Detail::RoutineTask& task, Pass pass)
{
    try
    {
        return WaitEnds(task, pass);
    }
    catch (...)
    {
        Detail::FailTask(task, std::current_exception());
        Stop(task);
        return false;
    }
}

bool RoutineScheduler::WaitEnds(const Detail::RoutineTask& task, Pass pass) const
{
    // A wait begun in this pass cannot end in it, so even a wait of 0 seconds lasts until a later
    // pass.
    if (!task.wait || task.waitSerial >= m_serial)
        return false;
    switch (task.wait->GetKind())
    {
    case Wait::Kind::FixedStep:
        return pass == Pass::FixedStep;
    case Wait::Kind::EndOfFrame:
        return pass == Pass::EndOfFrame;
    case Wait::Kind::NextFrame:
        return pass == Pass::Frame && m_clock.FrameCount() > task.waitFrame;
    case Wait::Kind::GameSeconds:
        // A 2-second wait begun at game time 5.0 has the target 7.0 and ends in the first Frame
        // pass at or after it.
        return pass == Pass::Frame && m_clock.GameTime() >= task.target;
    case Wait::Kind::RealSeconds:
        return pass == Pass::Frame && m_clock.RealtimeSinceStartup() >= task.target;
    case Wait::Kind::Condition:
    case Wait::Kind::Custom:
    case Wait::Kind::Routine:
        return pass == Pass::Frame && task.wait->ConditionMet();
    }
    return false;
}

void RoutineScheduler::Resume(Detail::RoutineTask& task)
{
    // Cleared before resuming, because the routine may set its next wait during the call.
    task.wait.reset();
    task.running = true;
    task.current.resume();
    task.running = false;
    if (task.Done())
        task.DestroyFrames();
}

void RoutineScheduler::Compact()
{
    if (m_walking > 0)
        return;
    // Done tasks stay listed until here, which is why RunningCount filters them out.
    std::erase_if(m_tasks, [](const auto& task) { return task->Done(); });
}

} // namespace Engine
