#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>

namespace Zemu::Extensions
{

/// Ground-plane conversion and detailed text of 2D vectors.
struct Vector2Extensions
{
    /// (x, 0, y).
    static Engine::Vector3 ToVector3_XZ(const Engine::Vector2& value);
    /// "(x: {0}, y: {1})", each component rounded to decimals places (0..15, else std::out_of_range), halves
    /// to even.
    static std::string ToDetailedString(const Engine::Vector2& value, int decimals = 3);
};

} // namespace Zemu::Extensions
