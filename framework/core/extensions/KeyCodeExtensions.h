#pragma once

#include "engine/input/KeyCode.h"

#include <string>
#include <unordered_map>

namespace Zemu::Extensions
{

/// Display texts of key codes.
struct KeyCodeExtensions
{
    /// The English display texts of the keys whose name is no good to show (digits, keypad, arrows,
    /// modifiers, symbols): 79 entries, built once.
    static const std::unordered_map<Engine::KeyCode, std::string>& english();

    /// The table's text for key; any other key gives the key code's name ("A", "F1", "Space", "Mouse0").
    static std::string ToVisualString(Engine::KeyCode key);
};

} // namespace Zemu::Extensions
