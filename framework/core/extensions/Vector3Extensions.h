#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <span>
#include <string>

namespace Zemu::Extensions
{

/// Ground-plane conversion, detailed text, sums and means of vectors.
struct Vector3Extensions
{
    /// (x, z).
    static Engine::Vector2 ToVector2_XZ(const Engine::Vector3& value);
    /// "(x: {0}, y: {1}, z: {2})", each component rounded to decimals places (0..15, else std::out_of_range),
    /// halves to even.
    static std::string ToDetailedString(const Engine::Vector3& value, int decimals = 3);

    // Sums: the component sums, zero for no values
    static Engine::Vector2 Sum(std::span<const Engine::Vector2> values);
    static Engine::Vector3 Sum(std::span<const Engine::Vector3> values);
    static Engine::Vector4 Sum(std::span<const Engine::Vector4> values);
    static Engine::Vector2Int Sum(std::span<const Engine::Vector2Int> values);
    static Engine::Vector3Int Sum(std::span<const Engine::Vector3Int> values);

    // Means: the sum over the count, zero for no values
    static Engine::Vector2 CalculateMean(std::span<const Engine::Vector2> values);
    static Engine::Vector3 CalculateMean(std::span<const Engine::Vector3> values);

    /// value rounded to decimals places (0..15) with halves to even, in double precision.
    static double RoundComponent(float value, int decimals);
};

} // namespace Zemu::Extensions
