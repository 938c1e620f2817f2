#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

#include <memory>
#include <vector>

namespace Engine
{

class Behaviour;

/// Runs the started routines of one runtime and resumes them at the points of the frame they wait for.
class RoutineScheduler
{
public:
    /// When in the frame a pass runs.
    enum class Pass
    {
        FixedStep,
        Frame,
        EndOfFrame,
    };

    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starting and stopping
    /// Starts routine on owner and runs its first step now.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(Detail::RoutineTask& task);
    /// Stops every routine of owner.
    void StopAll(const Behaviour& owner);
    void StopEverything();
    std::size_t RunningCount() const;

    // Resuming
    /// Resumes every routine whose wait ends in this pass.
    void RunPass(Pass pass);
    long long CurrentSerial() const { return m_serial; }

private:
    bool WaitEnds(const Detail::RoutineTask& task, Pass pass) const;
    void Resume(Detail::RoutineTask& task);
    void Compact();

    std::vector<std::shared_ptr<Detail::RoutineTask>> m_tasks;
    long long m_serial = 0;
    int m_walking = 0;
};

} // namespace Engine
