#pragma once

namespace Engine
{

/// The clocks a routine scheduler reads to end waits: its runtime's frame count, game time and real time.
class RoutineClock
{
public:
    virtual ~RoutineClock() = default;
    virtual long long FrameCount() const = 0;
    /// Scaled game seconds; inside physics steps the physics clock.
    virtual double GameTime() const = 0;
    /// Real seconds since start-up; moves within a frame too.
    virtual double RealtimeSinceStartup() const = 0;
};

} // namespace Engine
