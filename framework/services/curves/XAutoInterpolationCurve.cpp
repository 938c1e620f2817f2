/*
 * Ties an interpolation curve to a timer, so that a value can be tweened without the caller
 * tracking t. Construction, copying and loading all end in SetTimer, which stores duration and
 * clock and makes a fresh timer. AutoLerp checks its host and starts AutoLerpRoutine, which starts
 * the timer and hands Sample() to the action frame by frame. The routine may outlive the curve, so
 * it holds a weak reference to m_life and tests it after each wait.
 */
#include "framework/services/curves/XAutoInterpolationCurve.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/singletons/RoutineRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"

namespace Zemu::Curves
{

XAutoInterpolationCurve::XAutoInterpolationCurve() : XAutoInterpolationCurve(XInterpolationCurve(), 1, false)
{
}

XAutoInterpolationCurve::XAutoInterpolationCurve(float newFrom, float newTo, InterpolationType interpolation,
                                                 float duration, bool useRealtime)
    : XAutoInterpolationCurve(XInterpolationCurve(newFrom, newTo, interpolation), duration, useRealtime)
{
}

XAutoInterpolationCurve::XAutoInterpolationCurve(float newFrom, float newTo, float duration, bool useRealtime)
    : XAutoInterpolationCurve(XInterpolationCurve(newFrom, newTo), duration, useRealtime)
{
}

XAutoInterpolationCurve::XAutoInterpolationCurve(const FloatRange& range, float duration, bool useRealtime)
    : XAutoInterpolationCurve(XInterpolationCurve(range), duration, useRealtime)
{
}

XAutoInterpolationCurve::XAutoInterpolationCurve(const FloatRange& range, InterpolationType interpolation,
                                                 float duration, bool useRealtime)
    : XAutoInterpolationCurve(XInterpolationCurve(range, interpolation), duration, useRealtime)
{
}

XAutoInterpolationCurve::XAutoInterpolationCurve(const XInterpolationCurve& curve, float duration,
                                                 bool useRealtime)
    : XInterpolationCurve(curve)
{
    SetTimer(duration, useRealtime);
}

// m_life is left to its default initializer, so the copy gets a token of its own. Sharing the
// source's would keep routines from noticing that one of the two curves is gone.
XAutoInterpolationCurve::XAutoInterpolationCurve(const XAutoInterpolationCurve& other)
    : XAutoInterpolationCurve(static_cast<const XInterpolationCurve&>(other), other.m_duration,
                              other.m_useRealtime)
{
}

XAutoInterpolationCurve& XAutoInterpolationCurve::operator=(const XAutoInterpolationCurve& other)
{
    // Assigning a curve to itself would otherwise throw away its timer's progress.
    if (this != &other)
    {
        XInterpolationCurve::operator=(other);
        SetTimer(other.m_duration, other.m_useRealtime);
    }
    return *this;
}

void XAutoInterpolationCurve::Describe(Engine::TypeBuilder<XAutoInterpolationCurve>& type)
{
    type.Base<XInterpolationCurve>()
        .Field("_duration", &XAutoInterpolationCurve::m_duration)
        .Field("_useRealtime", &XAutoInterpolationCurve::m_useRealtime);
}

void XAutoInterpolationCurve::SetTimer(float duration, bool useRealtime)
{
    m_duration = duration;
    m_useRealtime = useRealtime;
    m_timer = XTimer(duration, false, useRealtime);
}

void XAutoInterpolationCurve::StartTimer()
{
    m_timer.Restart(m_duration);
}

void XAutoInterpolationCurve::ResetTimer()
{
    m_timer.Reset();
}

float XAutoInterpolationCurve::Sample()
{
    // SetTimer and ResetTimer leave the timer paused, so the first sample after them also sets it
    // going.
    if (m_timer.IsPaused())
        m_timer.Resume();
    // With a range of 10 to 20, linear points and a progress of 0.25 this gives 12.5.
    return Sample(m_timer.Progress());
}

Engine::RoutineHandle XAutoInterpolationCurve::AutoLerp(std::function<void(float)> assignAction,
                                                        bool resetTimer, std::function<void()> onFinish)
{
    if (!RoutineRunner::HasInstance())
    {
        Helpers::ZemuLogger::LogError(
            *this,
            "AutoLerpRoutine requires a RoutineRunner to execute.\nIf you want to run it on a specific "
            "behaviour, use the other overload of this function.");
        return {};
    }
    return RoutineRunner::Run(
        AutoLerpRoutine(m_life, std::move(assignAction), resetTimer, std::move(onFinish)));
}

Engine::RoutineHandle XAutoInterpolationCurve::AutoLerp(Engine::Behaviour* behaviour,
                                                        std::function<void(float)> assignAction,
                                                        bool resetTimer, std::function<void()> onFinish)
{
    // IsAlive comes first, so that a missing behaviour is not dereferenced.
    if (!Engine::IsAlive(behaviour) || !behaviour->GetSceneObject()->ActiveInHierarchy())
    {
        Engine::Log::Error(Extensions::ObjectExtensions::GetDebugPrefix(*this) +
                               " The behaviour that executes the AutoLerpRoutine can't be NULL or disabled.",
                           Engine::IsAlive(behaviour) ? behaviour : nullptr);
        return {};
    }
    return behaviour->StartRoutine(
        AutoLerpRoutine(m_life, std::move(assignAction), resetTimer, std::move(onFinish)));
}

void XAutoInterpolationCurve::OnAfterLoad()
{
    // The base completes the points. The timer is not a described field, so it is built here from
    // the loaded duration and clock.
    XInterpolationCurve::OnAfterLoad();
    SetTimer(m_duration, m_useRealtime);
}

Engine::Routine XAutoInterpolationCurve::AutoLerpRoutine(std::weak_ptr<char> life,
                                                         std::function<void(float)> assignAction,
                                                         bool resetTimer, std::function<void()> onFinish)
{
    // assignAction is a coroutine parameter and lives in the routine's frame, so the reference
    // holds across waits; the curve behind this may not, hence the life tests.
    auto assign = [&assignAction, this]
    {
        if (assignAction)
            assignAction(Sample());
    };
    StartTimer();
    assign();
    co_await Engine::Wait::NextFrame();
    // The life test must stay first: IsRunning reads the curve's timer, which is gone once the
    // curve is.
    while (!life.expired() && IsRunning())
    {
        assign();
        co_await Engine::Wait::NextFrame();
    }
    if (life.expired())
        co_return;
    // The loop ends without a sample for the frame in which the timer stopped, so the last value
    // is handed over here.
    assign();
    // Resetting before onFinish lets the callback start the timer anew without having it paused
    // again here.
    if (resetTimer)
        ResetTimer();
    if (onFinish)
        onFinish();
}

} // namespace Zemu::Curves
