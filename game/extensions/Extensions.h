#pragma once

#include <string>

namespace Engine
{
class Component;
class Transform;
} // namespace Engine

/// The game's small extension operations: active flags, rotation about the view axis, Roman numerals.
struct Extensions
{
    /// The component's scene object's own active flag (not whether its parents are active).
    static bool Active(const Engine::Component& component);
    static void Active(Engine::Component& component, bool value);
    static bool Active(const Engine::Transform& transform);
    static void Active(Engine::Transform& transform, bool value);

    /// The local Z rotation in degrees, 0 up to 360.
    static float LocalRotationZ(const Engine::Transform& transform);
    /// Sets the local rotation to (X, Y, newZ), X and Y kept.
    static void LocalRotationZ(Engine::Transform& transform, float newZ);

    /// "MCMXCIV" for 1994, "" for 0; a negative value throws std::out_of_range.
    static std::string ToRomanNumeral(int value);
};
