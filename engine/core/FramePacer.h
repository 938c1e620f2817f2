#pragma once

#include <functional>
#include <optional>

namespace Engine
{

class Clock;

/// Paces a real-time frame loop. With vertical sync off (a sync count of 0) each frame waits until
/// 1/60 s has passed since the previous one began; with it on the display paces the frames (the window
/// presents in step with it) and nothing waits here.
class FramePacer
{
public:
    /// The frames per second of a loop without vertical sync.
    static constexpr double CAPPED_FRAME_RATE = 60;
    /// Waits about that many seconds (the game sleeps the thread).
    using Sleep = std::function<void(double seconds)>;

    /// A pacer that sleeps the calling thread.
    FramePacer();
    /// A pacer that waits through sleep (tests advance a fake clock there).
    explicit FramePacer(Sleep sleep);

    /// Called as a frame begins: returns once the frame is due on clock. A loop that fell more than a
    /// frame behind starts its cadence again instead of hurrying to catch up.
    void WaitForFrame(const Clock& clock, int vSyncCount);

private:
    Sleep m_sleep;
    /// When the previous frame was due; none before the first frame and while vertical sync paces.
    std::optional<double> m_lastFrame;
};

} // namespace Engine
