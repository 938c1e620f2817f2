/*
 * Holds a frame loop to a fixed cadence by sleeping until a due time computed from the previous
 * frame's.
 */
#include "engine/core/FramePacer.h"

#include "engine/core/Clock.h"

#include <chrono>
#include <thread>

namespace Engine
{

FramePacer::FramePacer()
    : FramePacer([](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); })
{
}

FramePacer::FramePacer(Sleep sleep) : m_sleep(std::move(sleep)) {}

void FramePacer::WaitForFrame(const Clock& clock, int vSyncCount)
{
    constexpr double FRAME = 1.0 / CAPPED_FRAME_RATE;
    double now = clock.Now();
    if (vSyncCount > 0 || !m_lastFrame)
    {
        m_lastFrame = vSyncCount > 0 ? std::nullopt : std::optional<double>(now);
        return;
    }
    double due = *m_lastFrame + FRAME;
    // Sleeps may end early, so the clock is read again until due.
    while (now < due)
    {
        m_sleep(due - now);
        now = clock.Now();
    }
    // Keeping due rather than now stops small oversleeps from adding up.
    m_lastFrame = now - due > FRAME ? now : due;
}

} // namespace Engine
