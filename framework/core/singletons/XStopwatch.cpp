/*
 * Keeps time as a banked offset plus, while running, the span since the start mark.
 */
#include "framework/core/singletons/XStopwatch.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Zemu
{

double XStopwatch::Now() const
{
    return m_useRealtime ? Engine::Time::RealtimeSinceStartup() : Engine::Time::GameTime();
}

double XStopwatch::ElapsedDouble() const
{
    return m_offset + (m_isRunning ? Now() - m_startTime : 0);
}

void XStopwatch::Restart(double startValue)
{
    // Resume moves the start mark without banking, so this also restarts a running stopwatch.
    m_offset = startValue;
    Resume();
}

void XStopwatch::Pause()
{
    if (!m_isRunning)
        return;
    // Banks the span: offset 2, start 10 and now 13 give 5.
    m_offset += Now() - m_startTime;
    m_isRunning = false;
}

void XStopwatch::Resume()
{
    m_isRunning = true;
    m_startTime = Now();
}

void XStopwatch::Reset()
{
    m_offset = 0;
    m_isRunning = false;
}

std::string XStopwatch::ToString() const
{
    return Engine::Format("{0:N2}s ({1})", Elapsed(), m_isRunning ? "Running" : "Paused");
}

} // namespace Zemu
