#pragma once

#include <string>

namespace Zemu
{

/// A count-up in seconds over game time or over the real time since start-up.
class XStopwatch
{
public:
    /// A stopped stopwatch at 0.
    explicit XStopwatch(bool useRealtime = false) : m_useRealtime(useRealtime) {}

    bool IsRunning() const { return m_isRunning; }
    double ElapsedDouble() const;
    float Elapsed() const { return static_cast<float>(ElapsedDouble()); }

    /// Counts on from startValue.
    void Restart(double startValue = 0);
    void Pause();
    /// Starts counting now; on a running stopwatch the span since the last resume is dropped.
    void Resume();
    /// Stops at 0.
    void Reset();
    /// "1.50s (Running)".
    std::string ToString() const;

private:
    double Now() const;

    bool m_useRealtime = false;
    double m_startTime = 0;
    double m_offset = 0;
    bool m_isRunning = false;
};

} // namespace Zemu
