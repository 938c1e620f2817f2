#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"

#include <coroutine>
#include <optional>

namespace Engine
{
class Object;
class RoutineScheduler;
} // namespace Engine

namespace Engine::Detail
{

/// A started routine: its frames, what it waits for, on which object it runs and which scheduler resumes it.
struct RoutineTask
{
    RoutineTask(RoutineScheduler& resumedBy, const Object* runsOn, Routine::Handle rootFrame)
        : scheduler(&resumedBy), owner(runsOn), root(rootFrame), current(rootFrame)
    {
    }
    ~RoutineTask() { DestroyFrames(); }
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;

    void DestroyFrames()
    {
        if (root)
            root.destroy();
        root = {};
        current = {};
    }
    bool Done() const { return finished || stopped; }

    RoutineScheduler* scheduler;
    const Object* owner;
    Routine::Handle root;
    Routine::Handle current;
    std::optional<Wait> wait;
    /// Clock target of a timed wait.
    double target = 0;
    /// Frame count when the wait began.
    long long waitFrame = 0;
    /// Scheduler pass serial when the wait began; a wait never ends in the pass that began it.
    long long waitSerial = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

} // namespace Engine::Detail
