#pragma once

#include "engine/reflection/TypeInfo.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <string>

namespace Zemu
{

/// A countdown in seconds over game time or real time, with pause, resume, progress and an optional
/// callback when the duration is reached (planned on the RoutineRunner).
class XTimer
{
public:
    explicit XTimer(float duration = 0, bool isElapsed = true, bool useRealtime = false);
    XTimer(float duration, std::function<void()> onElapsed, bool isElapsed = true, bool useRealtime = false);

    static void Describe(Engine::TypeBuilder<XTimer>& type);

    // Reading
    float Duration() const { return m_duration; }
    bool IsPaused() const { return m_isPaused; }
    /// Counted seconds, capped at the duration.
    double ElapsedDouble() const;
    float Elapsed() const { return static_cast<float>(ElapsedDouble()); }
    float TimeLeft() const { return static_cast<float>(m_duration - ElapsedDouble()); }
    bool HasElapsed() const;
    /// Not paused and not yet at the duration.
    bool IsRunning() const;
    /// 0..1; 1 for a zero duration.
    float Progress() const;

    // Operations
    /// Pauses at 0.
    void Reset();
    void Reset(float newDuration);
    /// Resets, then resumes.
    void Restart();
    void Restart(float newDuration);
    void Pause();
    void Resume();
    /// Jumps to the end and calls back, unless the timer already stands at its end.
    void Elapse();
    /// "1.00s / 2.00s (50 %, Running)".
    std::string ToString() const;

private:
    double Now() const;
    void UpdateMonitoring();

    float m_duration = 0;
    bool m_useRealtime = false;
    double m_startTime = 0;
    double m_offset = 0;
    std::function<void()> m_onElapsed;
    Engine::RoutineHandle m_monitoringRoutine;
    bool m_isPaused = true;
};

} // namespace Zemu
