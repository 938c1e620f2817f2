#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"

#include <coroutine>
#include <optional>

namespace Engine
{
class Behaviour;
}

namespace Engine::Detail
{

/// A started routine: its frames, what it waits for and on which behaviour it runs.
struct RoutineTask
{
    RoutineTask(Behaviour* runsOn, Routine::Handle rootFrame)
        : owner(runsOn), root(rootFrame), current(rootFrame)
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

    Behaviour* owner;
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
