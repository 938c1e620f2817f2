/*
 * Counts towards a duration as a banked offset plus, unless paused, the span since the start mark.
 * Nothing ticks: readers compute the elapsed time on demand, and the callback is a delayed
 * routine. Changes of state therefore go through UpdateMonitoring, which cancels the planned
 * routine and plans another for the time left.
 */
#include "framework/core/singletons/XTimer.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "framework/core/singletons/RoutineRunner.h"

#include <algorithm>

namespace Zemu
{

XTimer::XTimer(float duration, bool isElapsed, bool useRealtime)
    : XTimer(duration, nullptr, isElapsed, useRealtime)
{
}

// A negative duration becomes 0. The offset may read m_duration because that member is declared,
// and so initialised, first. The timer starts paused, and starting it as elapsed does not run the
// callback.
XTimer::XTimer(float duration, std::function<void()> onElapsed, bool isElapsed, bool useRealtime)
    : m_duration(duration <= 0 ? 0 : duration), m_useRealtime(useRealtime),
      m_offset(isElapsed ? m_duration : 0), m_onElapsed(std::move(onElapsed))
{
}

void XTimer::Describe(Engine::TypeBuilder<XTimer>& type)
{
    type.Field("_duration", &XTimer::m_duration).Field("_useRealtime", &XTimer::m_useRealtime);
}

double XTimer::Now() const
{
    return m_useRealtime ? Engine::Time::UnscaledTime() : Engine::Time::GameTime();
}

double XTimer::ElapsedDouble() const
{
    double running = m_isPaused ? 0 : Now() - m_startTime;
    return std::min(m_offset + running, static_cast<double>(m_duration));
}

bool XTimer::HasElapsed() const
{
    // The cap makes this equality dependable: with duration 2 and 2.5 seconds counted,
    // ElapsedDouble returns exactly 2.
    return m_duration == static_cast<float>(ElapsedDouble());
}

bool XTimer::IsRunning() const
{
    return !m_isPaused && m_duration != static_cast<float>(ElapsedDouble());
}

float XTimer::Progress() const
{
    if (m_duration == 0)
        return 1;
    return std::clamp(static_cast<float>(ElapsedDouble() / m_duration), 0.0f, 1.0f);
}

void XTimer::Reset()
{
    m_isPaused = true;
    m_startTime = Now();
    m_offset = 0;
    UpdateMonitoring();
}

void XTimer::Reset(float newDuration)
{
    m_duration = newDuration <= 0 ? 0 : newDuration;
    Reset();
}

void XTimer::Restart()
{
    // Reset also pauses, which Resume needs: on a running timer it would return at once.
    Reset();
    Resume();
}

void XTimer::Restart(float newDuration)
{
    Reset(newDuration);
    Resume();
}

void XTimer::Pause()
{
    if (m_isPaused)
        return;
    // Must be read before the pause flag is set, since a paused timer no longer counts the running
    // span. Offset 1, start 10 and now 10.5 bank 1.5.
    m_offset = ElapsedDouble();
    m_isPaused = true;
    UpdateMonitoring();
}

void XTimer::Resume()
{
    if (!m_isPaused)
        return;
    m_startTime = Now();
    m_isPaused = false;
    UpdateMonitoring();
}

void XTimer::Elapse()
{
    bool reachedEnd = static_cast<float>(ElapsedDouble()) == m_duration;
    m_isPaused = true;
    if (reachedEnd)
    {
        m_offset = m_duration;
        return;
    }
    m_offset = m_duration;
    // The timer is paused by now, so this only cancels the planned routine; otherwise the callback
    // could run a second time after the direct call below.
    UpdateMonitoring();
    if (m_onElapsed)
        m_onElapsed();
}

std::string XTimer::ToString() const
{
    return Engine::Format("{0:N2}s / {1:N2}s ({2:P0}, {3})", Elapsed(), Duration(), Progress(),
                          m_isPaused ? "Paused" : "Running");
}

void XTimer::UpdateMonitoring()
{
    if (!m_onElapsed)
        return;
    if (RoutineRunner::HasInstance())
    {
        // The old routine was planned for an outdated remaining time, so it goes first. A running
        // timer of 5 seconds with 2 elapsed then plans the callback in 3.
        RoutineRunner::Stop(m_monitoringRoutine);
        m_monitoringRoutine = {};
        double elapsed = ElapsedDouble();
        if (!m_isPaused && m_duration != static_cast<float>(elapsed))
            m_monitoringRoutine = RoutineRunner::ExecuteDelayed(static_cast<float>(m_duration - elapsed),
                                                                m_onElapsed, m_useRealtime);
        return;
    }
    Engine::Scene* active = Engine::SceneManager::ActiveScene();
    if (active && active->IsLoaded())
        Engine::Log::Error(Extensions::ObjectExtensions::GetDebugPrefix(*this) +
                           " Monitoring requires an instance of the RoutineRunner.");
}

} // namespace Zemu
