#pragma once

#include "framework/core/extensions/NullTest.h"

#include "engine/core/Time.h"
#include "engine/reflection/TypeInfo.h"

#include <algorithm>

namespace Zemu::InputManagement
{

/// A key-repeat gate for a polled value: a non-neutral value passes at once, again after the initial
/// delay, then once per repeat delay while it stays non-neutral; in between the gate answers neutral. The
/// neutral value is T's default (a null reference too). Times are game seconds; a delay counts as passed
/// within a microsecond, so that sums of frame steps meet it.
template <class T>
class InputPoller
{
public:
    /// Both delays the same (seconds, at least 0).
    explicit InputPoller(float delay) : InputPoller(delay, delay) {}
    InputPoller(float initialDelay, float repeatDelay)
        : m_initialDelay(std::max(initialDelay, 0.0f)), m_repeatDelay(std::max(repeatDelay, 0.0f))
    {
    }
    virtual ~InputPoller() = default;

    static void Describe(Engine::TypeBuilder<InputPoller<T>>& type)
    {
        type.Field("_initialDelay", &InputPoller::m_initialDelay)
            .Field("_repeatDelay", &InputPoller::m_repeatDelay)
            .Field("_lastValue", &InputPoller::m_lastValue)
            .Field("_lastTimestamp", &InputPoller::m_lastTimestamp)
            .Field("_currentDelay", &InputPoller::m_currentDelay);
    }

    /// The value when the gate lets it through, else the neutral value. A change from one non-neutral
    /// value to another does not restart the gate.
    virtual T Update(T value = T{})
    {
        if (IsNeutral(value))
        {
            m_lastValue = value;
            return value;
        }
        bool wasNeutral = IsNeutral(m_lastValue);
        if (wasNeutral)
        {
            m_lastTimestamp = Engine::Time::GameTime();
            m_currentDelay = 0;
        }
        if (TimeElapsed() + TOLERANCE < m_currentDelay)
            return T{};
        m_currentDelay = wasNeutral ? m_initialDelay : m_repeatDelay;
        m_lastTimestamp = Engine::Time::GameTime();
        m_lastValue = value;
        return value;
    }

protected:
    /// Game seconds since the gate last let a value through (or restarted).
    double TimeElapsed() const { return Engine::Time::GameTime() - m_lastTimestamp; }

private:
    static constexpr double TOLERANCE = 1e-6;

    static bool IsNeutral(const T& value) { return Extensions::NullTest::IsNull(value) || value == T{}; }

    float m_initialDelay;
    float m_repeatDelay;
    T m_lastValue{};
    double m_lastTimestamp = 0;
    float m_currentDelay = 0;
};

} // namespace Zemu::InputManagement
