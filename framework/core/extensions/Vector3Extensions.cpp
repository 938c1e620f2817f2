/*
 * Flattens, prints, sums and averages vectors. The public overloads for each vector type pass
 * through two shared templates, and the mean builds on the sum. RoundComponent serves the detailed
 * text here and that of Vector2Extensions.
 */
#include "framework/core/extensions/Vector3Extensions.h"

#include "engine/text/Format.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace Zemu::Extensions
{
namespace
{

// Starts from V(), which is what an empty span gives back.
template <class V>
V SumOf(std::span<const V> values)
{
    return std::accumulate(values.begin(), values.end(), V());
}

template <class V>
V MeanOf(std::span<const V> values)
{
    // Without this check an empty span would divide zero by zero and give NaN components.
    if (values.empty())
        return V();
    return SumOf(values) / static_cast<float>(values.size());
}

} // namespace

Engine::Vector2 Vector3Extensions::ToVector2_XZ(const Engine::Vector3& value)
{
    return {value.x, value.z};
}

std::string Vector3Extensions::ToDetailedString(const Engine::Vector3& value, int decimals)
{
    return Engine::Format("(x: {0}, y: {1}, z: {2})", RoundComponent(value.x, decimals),
                          RoundComponent(value.y, decimals), RoundComponent(value.z, decimals));
}

Engine::Vector2 Vector3Extensions::Sum(std::span<const Engine::Vector2> values)
{
    return SumOf(values);
}

Engine::Vector3 Vector3Extensions::Sum(std::span<const Engine::Vector3> values)
{
    return SumOf(values);
}

Engine::Vector4 Vector3Extensions::Sum(std::span<const Engine::Vector4> values)
{
    return SumOf(values);
}

Engine::Vector2Int Vector3Extensions::Sum(std::span<const Engine::Vector2Int> values)
{
    return SumOf(values);
}

Engine::Vector3Int Vector3Extensions::Sum(std::span<const Engine::Vector3Int> values)
{
    return SumOf(values);
}

Engine::Vector2 Vector3Extensions::CalculateMean(std::span<const Engine::Vector2> values)
{
    return MeanOf(values);
}

Engine::Vector3 Vector3Extensions::CalculateMean(std::span<const Engine::Vector3> values)
{
    return MeanOf(values);
}

double Vector3Extensions::RoundComponent(float value, int decimals)
{
    if (decimals < 0 || decimals > 15)
        throw std::out_of_range("decimals");
    double scale = std::pow(10.0, decimals);
    // nearbyint follows the current floating-point rounding mode, which by default takes halves to
    // even: 0.125 with 2 decimals becomes 12.5, then 12, then 0.12. Widening value before the
    // multiplication keeps the scaling in double precision.
    return std::nearbyint(static_cast<double>(value) * scale) / scale;
}

} // namespace Zemu::Extensions
