#pragma once

#include "engine/input/InputSettings.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class InputSystem;

/// The named axes and buttons of the input settings, with the smoothed value of each key binding and the
/// values scripts set by name.
class NamedAxes
{
public:
    /// Which change of a button to read.
    enum class ButtonQuery
    {
        Held,
        Down,
        Up,
    };

    explicit NamedAxes(InputSettings settings = {});

    const InputSettings& Settings() const { return m_settings; }
    /// Value 0 gives the axis back to its bindings. A scripted name needs no binding.
    void SetScripted(const std::string& name, float value);

    // Frames
    /// Moves each key binding towards its target by deltaTime seconds.
    void Update(const InputSystem& input, float deltaTime);

    // Reading (none for a name that is neither bound nor scripted)
    /// Smoothed for keys, scaled by the sensitivity for mouse and joysticks.
    std::optional<float> Value(const std::string& name, const InputSystem& input) const;
    /// Keys give -1, 0 or 1; mouse and joysticks their value before the sensitivity.
    std::optional<float> RawValue(const std::string& name, const InputSystem& input) const;
    /// The positive buttons of the name's key bindings.
    std::optional<bool> Button(const std::string& name, ButtonQuery query, const InputSystem& input) const;

private:
    /// The reading of one binding: smoothed or raw.
    float Read(std::size_t binding, bool raw, const InputSystem& input) const;
    /// -1, 0 or 1 from a key binding's buttons, inverted when asked.
    float KeyTarget(const InputAxis& axis, const InputSystem& input) const;
    template <class ReadOne>
    std::optional<float> Largest(const std::string& name, ReadOne readOne) const;

    InputSettings m_settings;
    std::vector<float> m_smoothed;
    std::map<std::string, std::vector<std::size_t>> m_bindings;
    std::map<std::string, float> m_scripted;
};

} // namespace Engine
