/*
 * Implements indexing, length, clamping and float-to-int conversion for the integer 3D vector; the
 * conversions apply one Mathf rounding function per component.
 */
#include "engine/math/Vector3Int.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{

int Vector3Int::operator[](int index) const
{
    // Shares the range check of the writable overload and copies the element out.
    return const_cast<Vector3Int&>(*this)[index];
}

int& Vector3Int::operator[](int index)
{
    switch (index)
    {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Invalid Vector3Int index!");
    }
}

float Vector3Int::Magnitude() const
{
    // Widening before multiplying keeps the squares from overflowing int: a component of 100000
    // squares to 10000000000.
    return static_cast<float>(
        std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z));
}

float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b)
{
    return (a - b).Magnitude();
}

void Vector3Int::Clamp(const Vector3Int& min, const Vector3Int& max)
{
    // The lower limit is applied last and so decides if min exceeds max; -2 in 0..5 becomes 0.
    x = Mathf::Max(min.x, Mathf::Min(max.x, x));
    y = Mathf::Max(min.y, Mathf::Min(max.y, y));
    z = Mathf::Max(min.z, Mathf::Min(max.z, z));
}

Vector3Int Vector3Int::FloorToInt(const Vector3& v)
{
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(const Vector3& v)
{
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

Vector3Int Vector3Int::RoundToInt(const Vector3& v)
{
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

} // namespace Engine
