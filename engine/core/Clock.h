#pragma once

#include <chrono>

namespace Engine
{

/// The source of real time for a runtime, in seconds since it started.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

/// The wall clock of the running game.
class RealClock : public Clock
{
public:
    RealClock() : m_start(std::chrono::steady_clock::now()) {}
    double Now() const override
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

/// A clock that moves only when told to, so tests step frames and physics exactly.
class VirtualClock : public Clock
{
public:
    double Now() const override { return m_now; }
    void Advance(double seconds) { m_now += seconds; }

private:
    double m_now = 0;
};

} // namespace Engine
