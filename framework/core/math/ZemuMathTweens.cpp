/*
 * Runs tweens as routines that feed a growing time share to a callback. The two start functions
 * check their arguments and hand a TimedLerp routine to a behaviour or to the RoutineRunner;
 * LerpRoutine and UnscaledLerpRoutine return the same routine for the caller to start. All timing
 * happens in TimedLerp, whose parameters and locals hold the whole state of one tween, so tweens
 * do not affect each other.
 */
#include "framework/core/math/ZemuMath.h"

#include "framework/core/singletons/RoutineRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Log.h"
#include "engine/routines/Wait.h"

#include <string>

namespace Zemu::Helpers
{

namespace
{

/// The clock a tween runs on: real time or game time, in seconds.
double TweenClock(bool unscaledTime)
{
    return unscaledTime ? Engine::Time::UnscaledTime() : Engine::Time::GameTime();
}

/// Logs that a tween has nothing to assign its values to.
Engine::RoutineHandle RefuseMissingAssignAction()
{
    Engine::Log::Error("AssignAction cannot be null.");
    return {};
}

} // namespace

Engine::RoutineHandle ZemuMath::StartTween(Engine::Behaviour* behaviour, std::function<void(float)> apply,
                                           float delay, float duration, bool unscaledTime,
                                           std::function<void()> onFinish)
{
    // ApplyStep returns an empty function when there is no assignAction, so the missing callback
    // shows up here, before a routine exists.
    if (!apply)
    {
        return RefuseMissingAssignAction();
    }
    if (!behaviour)
    {
        Engine::Log::Error(std::string(PRE) +
                           " AutoLerp needs a behaviour to run on; pass a live component, or none to run the "
                           "tween on the RoutineRunner.");
        return {};
    }
    return behaviour->StartRoutine(
        TimedLerp(delay, duration, std::move(apply), std::move(onFinish), unscaledTime));
}

Engine::RoutineHandle ZemuMath::StartTweenOnRunner(std::function<void(float)> apply, float delay,
                                                   float duration, bool unscaledTime,
                                                   std::function<void()> onFinish)
{
    if (!apply)
    {
        return RefuseMissingAssignAction();
    }
    return RoutineRunner::Run(
        TimedLerp(delay, duration, std::move(apply), std::move(onFinish), unscaledTime));
}

Engine::Routine ZemuMath::LerpRoutine(float delay, float duration, std::function<void(float)> applyLerp,
                                      std::function<void()> onFinish)
{
    return TimedLerp(delay, duration, std::move(applyLerp), std::move(onFinish), false);
}

Engine::Routine ZemuMath::UnscaledLerpRoutine(float delay, float duration,
                                              std::function<void(float)> applyLerp,
                                              std::function<void()> onFinish)
{
    return TimedLerp(delay, duration, std::move(applyLerp), std::move(onFinish), true);
}

Engine::Routine ZemuMath::TimedLerp(float delay, float duration, std::function<void(float)> applyLerp,
                                    std::function<void()> onFinish, bool unscaledTime)
{
    if (!applyLerp)
    {
        applyLerp = [](float) {};
    }
    if (delay > 0)
    {
        co_await (unscaledTime ? Engine::Wait::RealSeconds(delay) : Engine::Wait::Seconds(delay));
    }
    if (duration <= 0)
    {
        applyLerp(1.0f);
    }
    else
    {
        // Read after the delay, so that waiting does not count towards duration. The clock stays
        // in double, and only the quotient is narrowed to float, which keeps frame steps exact
        // late in a long session.
        double start = TweenClock(unscaledTime);
        float t = 0.0f;
        // t is tested after the wait, so the value for t >= 1 is applied and one more frame passes
        // before onFinish. With duration 2 and frames of 0.5 s, t runs 0, 0.25, 0.5, 0.75, 1; a
        // longer last frame may give 1.1, which applyLerp receives unclamped.
        do
        {
            t = static_cast<float>((TweenClock(unscaledTime) - start) / duration);
            applyLerp(t);
            co_await Engine::Wait::NextFrame();
        } while (t < 1.0f);
    }
    if (onFinish)
    {
        onFinish();
    }
}

} // namespace Zemu::Helpers
