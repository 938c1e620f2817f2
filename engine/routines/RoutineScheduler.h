#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineClock.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Wait.h"

#include <memory>
#include <vector>

namespace Engine
{

class Object;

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

    /// clock must outlive the scheduler.
    explicit RoutineScheduler(const RoutineClock& clock) : m_clock(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Starting and stopping
    /// Starts routine on owner and runs its first step now.
    RoutineHandle Start(const Object& owner, Routine routine);
    void Stop(Detail::RoutineTask& task);
    /// Stops every routine of owner.
    void StopAll(const Object& owner);
    void StopEverything();
    std::size_t RunningCount() const;

    // Resuming
    /// Resumes every routine whose wait ends in this pass.
    void RunPass(Pass pass);
    long long CurrentSerial() const { return m_serial; }
    const RoutineClock& Clock() const { return m_clock; }

private:
    bool WaitEnds(const Detail::RoutineTask& task, Pass pass) const;
    /// WaitEnds; a condition that throws stops the routine with its error logged.
    bool WaitEndsOrFails(Detail::RoutineTask& task, Pass pass);
    void Resume(Detail::RoutineTask& task);
    void Compact();

    const RoutineClock& m_clock;
    std::vector<std::shared_ptr<Detail::RoutineTask>> m_tasks;
    long long m_serial = 0;
    int m_walking = 0;
};

} // namespace Engine
