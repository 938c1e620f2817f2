#pragma once

#include "framework/services/curves/XInterpolationCurve.h"

#include "framework/core/singletons/XTimer.h"

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Engine
{
class Behaviour;
}

namespace Zemu::Curves
{

/// A curve driven by its own timer: sampling without t reads the timer's progress, and AutoLerp tweens a
/// value along the curve over the duration as a routine.
class XAutoInterpolationCurve : public XInterpolationCurve
{
public:
    // Construction; each makes a paused timer of the duration on the chosen clock
    /// (0, 1, Linear) over 1 s of game time.
    XAutoInterpolationCurve();
    XAutoInterpolationCurve(float from, float to, InterpolationType interpolation, float duration,
                            bool useRealtime = false);
    /// (0, 1, Linear). (Flag is bool; as a template parameter it keeps (from, to) from binding here.)
    template <std::same_as<bool> Flag = bool>
    explicit XAutoInterpolationCurve(float duration, Flag useRealtime = false)
        : XAutoInterpolationCurve(XInterpolationCurve(), duration, useRealtime)
    {
    }
    XAutoInterpolationCurve(float from, float to, float duration, bool useRealtime = false);
    XAutoInterpolationCurve(const FloatRange& range, float duration, bool useRealtime = false);
    XAutoInterpolationCurve(const FloatRange& range, InterpolationType interpolation, float duration,
                            bool useRealtime = false);
    /// The curve's points with a new paused timer of duration.
    XAutoInterpolationCurve(const XInterpolationCurve& curve, float duration, bool useRealtime);
    /// The curve's points, duration and clock, with a new paused timer.
    XAutoInterpolationCurve(const XAutoInterpolationCurve& other);
    XAutoInterpolationCurve& operator=(const XAutoInterpolationCurve& other);
    ~XAutoInterpolationCurve() override = default;
    static void Describe(Engine::TypeBuilder<XAutoInterpolationCurve>& type);

    // Settings
    float Duration() const { return m_duration; }
    bool UseRealtime() const { return m_useRealtime; }
    /// Stores both and makes a new paused timer.
    void SetTimer(float duration, bool useRealtime);

    // Timer
    bool IsPaused() const { return m_timer.IsPaused(); }
    bool IsRunning() const { return m_timer.IsRunning(); }
    bool HasElapsed() const { return m_timer.HasElapsed(); }
    float Elapsed() const { return m_timer.Elapsed(); }
    float Progress() const { return m_timer.Progress(); }
    float TimeLeft() const { return m_timer.TimeLeft(); }
    /// Restarts the timer at the duration and lets it run.
    void StartTimer();
    /// Back to 0, paused.
    void ResetTimer();

    // Sampling
    using XInterpolationCurve::Sample;
    /// The curve at the timer's progress; a paused timer is resumed first.
    float Sample();

    // Tweens: the action receives Sample() at once and once a frame until the timer has run out, then
    // the end value; then the timer is reset when resetTimer is set and onFinish is called.
    /// On the RoutineRunner; without one, an error and an empty handle.
    Engine::RoutineHandle AutoLerp(std::function<void(float)> assignAction, bool resetTimer = true,
                                   std::function<void()> onFinish = nullptr);
    /// On behaviour; a missing behaviour or one on an inactive object gives an error and an empty handle.
    Engine::RoutineHandle AutoLerp(Engine::Behaviour* behaviour, std::function<void(float)> assignAction,
                                   bool resetTimer = true, std::function<void()> onFinish = nullptr);

    /// Makes the timer of the stored duration and clock.
    void OnAfterLoad();

private:
    /// Ends quietly when the curve is gone (the routine may outlive it).
    Engine::Routine AutoLerpRoutine(std::weak_ptr<char> life, std::function<void(float)> assignAction,
                                    bool resetTimer, std::function<void()> onFinish);

    float m_duration = 1;
    bool m_useRealtime = false;
    XTimer m_timer;
    /// Lives exactly as long as this curve, so that its routines can tell when it is gone.
    std::shared_ptr<char> m_life = std::make_shared<char>();
};

} // namespace Zemu::Curves
