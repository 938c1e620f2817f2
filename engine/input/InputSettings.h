#pragma once

#include "engine/base/Result.h"
#include "engine/input/InputAxis.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The named axes and buttons of the game, read from the JSON text resource "InputSettings":
///   {"axes": [{"name": "Horizontal", "negativeButton": "LeftArrow", "positiveButton": "RightArrow",
///              "gravity": 3, "dead": 0.001, "sensitivity": 3, "snap": true, "invert": false,
///              "type": "KeyOrMouseButton", "axis": 1, "joyNum": 0}, ...]}
/// Buttons are KeyCode member names (any case, "" for none); members left out keep their defaults.
class InputSettings
{
public:
    static constexpr const char* RESOURCE_PATH = "InputSettings";

    InputSettings() = default;
    explicit InputSettings(std::vector<InputAxis> axes) : m_axes(std::move(axes)) {}

    // Reading
    /// Fails on malformed JSON and on a binding with no name, an unknown key or type, or a wrong value type.
    static Result<InputSettings> Parse(std::string_view jsonText);
    /// The settings at path among the resources; empty settings (with an error logged) when missing or
    /// malformed.
    static InputSettings Load(const std::string& path = RESOURCE_PATH);

    const std::vector<InputAxis>& Axes() const { return m_axes; }

private:
    std::vector<InputAxis> m_axes;
};

} // namespace Engine
