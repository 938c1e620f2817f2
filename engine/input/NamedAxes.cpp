/*
 * Turns the key, mouse and joystick bindings that share a name into one axis value or button
 * state. The constructor indexes the bindings by name, Update moves the smoothed values of key
 * bindings as time passes, and Value later reads what Update left. RawValue and Button ask the
 * input system directly, so they don't depend on Update. A scripted value competes with the
 * bindings by magnitude instead of replacing them.
 */
#include "engine/input/NamedAxes.h"

#include "engine/input/InputSystem.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace Engine
{
namespace
{

float WithoutDeadZone(float value, float dead)
{
    return std::fabs(value) < dead ? 0.0f : value;
}

float MouseReading(const InputAxis& axis, const InputSystem& input)
{
    switch (axis.axis)
    {
    case 1:
        return input.MouseDelta().x;
    case 2:
        return input.MouseDelta().y;
    case 3:
        return input.MouseScrollDelta().y;
    default:
        return 0.0f;
    }
}

} // namespace

// m_smoothed is sized from the member because the parameter has been moved from by then, so
// m_settings must stay declared before m_smoothed.
NamedAxes::NamedAxes(InputSettings settings)
    : m_settings(std::move(settings)), m_smoothed(m_settings.Axes().size(), 0.0f)
{
    for (std::size_t i = 0; i < m_settings.Axes().size(); ++i)
        m_bindings[m_settings.Axes()[i].name].push_back(i);
}

void NamedAxes::SetScripted(const std::string& name, float value)
{
    // Zero is stored as absence, so a name without bindings reads as unknown again afterwards.
    if (value == 0.0f)
        m_scripted.erase(name);
    else
        m_scripted[name] = value;
}

void NamedAxes::Update(const InputSystem& input, float deltaTime)
{
    for (std::size_t i = 0; i < m_smoothed.size(); ++i)
    {
        const InputAxis& axis = m_settings.Axes()[i];
        if (axis.type != InputAxisType::KeyOrMouseButton)
            continue;
        float target = KeyTarget(axis, input);
        float& value = m_smoothed[i];
        // With snap, a value of the opposite sign restarts from 0: 0.6 with target -1 and a step
        // of 0.3 becomes -0.3 instead of 0.3.
        if (axis.snap && target * value < 0.0f)
            value = 0.0f;
        // Opposite keys held together also fall back at the gravity speed, since their target is
        // 0.
        float speed = target != 0.0f ? axis.sensitivity : axis.gravity;
        value = Mathf::MoveTowards(value, target, speed * deltaTime);
    }
}

std::optional<float> NamedAxes::Value(const std::string& name, const InputSystem& input) const
{
    return Largest(name, [&](std::size_t binding) { return Read(binding, false, input); });
}

std::optional<float> NamedAxes::RawValue(const std::string& name, const InputSystem& input) const
{
    return Largest(name, [&](std::size_t binding) { return Read(binding, true, input); });
}

std::optional<bool> NamedAxes::Button(const std::string& name, ButtonQuery query,
                                      const InputSystem& input) const
{
    auto found = m_bindings.find(name);
    // A name known just from a script counts as a button that is not pressed, whatever its axis
    // value.
    if (found == m_bindings.end())
        return m_scripted.contains(name) ? std::optional<bool>(false) : std::nullopt;
    auto shows = [&](KeyCode key)
    {
        switch (query)
        {
        case ButtonQuery::Held:
            return input.GetKey(key);
        case ButtonQuery::Down:
            return input.GetKeyDown(key);
        case ButtonQuery::Up:
            return input.GetKeyUp(key);
        }
        return false;
    };
    for (std::size_t binding : found->second)
    {
        const InputAxis& axis = m_settings.Axes()[binding];
        if (axis.type == InputAxisType::KeyOrMouseButton &&
            (shows(axis.positiveButton) || shows(axis.altPositiveButton)))
            return true;
    }
    return false;
}

float NamedAxes::Read(std::size_t binding, bool raw, const InputSystem& input) const
{
    const InputAxis& axis = m_settings.Axes()[binding];
    float sign = axis.invert ? -1.0f : 1.0f;
    switch (axis.type)
    {
    case InputAxisType::KeyOrMouseButton:
        // KeyTarget has already applied invert, so using sign here would invert keys twice.
        return raw ? KeyTarget(axis, input) : WithoutDeadZone(m_smoothed[binding], axis.dead);
    case InputAxisType::MouseMovement:
        return sign * MouseReading(axis, input) * (raw ? 1.0f : axis.sensitivity);
    case InputAxisType::JoystickAxis:
        // The dead zone comes before the sensitivity, for raw readings too: 0.1 with dead 0.2 and
        // sensitivity 3 gives 0, not 0.3.
        return sign * WithoutDeadZone(input.JoystickAxis(axis.joyNum, axis.axis), axis.dead) *
               (raw ? 1.0f : axis.sensitivity);
    }
    return 0.0f;
}

float NamedAxes::KeyTarget(const InputAxis& axis, const InputSystem& input) const
{
    float target = 0.0f;
    if (input.GetKey(axis.positiveButton) || input.GetKey(axis.altPositiveButton))
        target += 1.0f;
    if (input.GetKey(axis.negativeButton) || input.GetKey(axis.altNegativeButton))
        target -= 1.0f;
    return axis.invert ? -target : target;
}

template <class ReadOne>
std::optional<float> NamedAxes::Largest(const std::string& name, ReadOne readOne) const
{
    auto scripted = m_scripted.find(name);
    auto found = m_bindings.find(name);
    if (found == m_bindings.end())
        return scripted != m_scripted.end() ? std::optional<float>(scripted->second) : std::nullopt;
    float largest = scripted != m_scripted.end() ? scripted->second : 0.0f;
    for (std::size_t binding : found->second)
    {
        float value = readOne(binding);
        // The strict comparison keeps the first of equal magnitudes: scripted 0.5 with bindings
        // -0.8 and 0.8 gives -0.8.
        if (std::fabs(value) > std::fabs(largest))
            largest = value;
    }
    return largest;
}

} // namespace Engine
