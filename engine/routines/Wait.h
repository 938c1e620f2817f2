#pragma once

#include "engine/routines/CustomWait.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <memory>

namespace Engine
{

/// What a routine waits for before its next step (co_await Wait::Seconds(1)).
class Wait
{
public:
    enum class Kind
    {
        NextFrame,
        GameSeconds,
        RealSeconds,
        EndOfFrame,
        FixedStep,
        Condition,
        Custom,
        Routine,
    };

    /// One frame.
    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    /// Seconds of game time (scaled); ends on the first frame whose game clock has reached the target.
    static Wait Seconds(float seconds);
    /// Seconds of real time since start-up, unaffected by the time scale.
    static Wait RealSeconds(float seconds);
    /// After the current frame has been drawn.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    /// Until the next physics step, after the components' physics-step callbacks.
    static Wait FixedStep() { return Wait(Kind::FixedStep); }
    /// Until predicate answers true, asked once a frame.
    /// A predicate whose captures have destructors (handles, strings) must be named before the co_await:
    /// GCC 12 destroys a closure made inside the co_await expression twice.
    static Wait Until(std::function<bool()> predicate);
    /// While predicate answers true, asked once a frame.
    static Wait While(std::function<bool()> predicate);
    static Wait For(std::shared_ptr<CustomWait> condition);
    /// Until another started routine has finished or been stopped.
    static Wait For(RoutineHandle routine);

    Kind GetKind() const { return m_kind; }
    float Duration() const { return m_seconds; }
    /// True when the wait is over for a condition, custom or routine wait (asked by the scheduler).
    bool ConditionMet() const;

private:
    explicit Wait(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    float m_seconds = 0;
    bool m_until = true;
    std::function<bool()> m_predicate;
    std::shared_ptr<CustomWait> m_custom;
    RoutineHandle m_routine;
};

} // namespace Engine
