/*
 * Implements indexing, length, clamping and float-to-int conversion for the integer 2D vector,
 * leaving the rounding rules to Mathf.
 */
#include "engine/math/Vector2Int.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{

int Vector2Int::operator[](int index) const
{
    return const_cast<Vector2Int&>(*this)[index];
}

int& Vector2Int::operator[](int index)
{
    switch (index)
    {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Invalid Vector2Int index!");
    }
}

float Vector2Int::Magnitude() const
{
    // Squares are formed in double, so large components do not overflow int as they could in
    // SqrMagnitude.
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b)
{
    return (a - b).Magnitude();
}

void Vector2Int::Clamp(const Vector2Int& min, const Vector2Int& max)
{
    // The upper limit is applied first, so min wins if the limits cross; 7 in 0..5 becomes 5.
    x = Mathf::Max(min.x, Mathf::Min(max.x, x));
    y = Mathf::Max(min.y, Mathf::Min(max.y, y));
}

Vector2Int Vector2Int::FloorToInt(const Vector2& v)
{
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(const Vector2& v)
{
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

Vector2Int Vector2Int::RoundToInt(const Vector2& v)
{
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

} // namespace Engine
