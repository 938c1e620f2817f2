/*
 * Implements a pair of floats whose order is kept by the constructor: clamping and arithmetic
 * build their results through it instead of setting the ends directly. The stored fields are bound
 * straight to the members, so they can bypass that ordering, and Repair exists to restore it.
 */
#include "framework/core/values/FloatRange.h"

#include "framework/core/math/ZemuMath.h"
#include "framework/core/values/RangeFields.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"

namespace Zemu
{

using Helpers::ZemuMath;

const FloatRange FloatRange::One(0.0f, 1.0f);
const FloatRange FloatRange::Two(0.0f, 2.0f);
const FloatRange FloatRange::Ten(0.0f, 10.0f);
const FloatRange FloatRange::OneHundred(0.0f, 100.0f);
const FloatRange FloatRange::ThreeHundredSixty(0.0f, 360.0f);

void FloatRange::Describe(Engine::TypeBuilder<FloatRange>& type)
{
    type.Field("_min", &FloatRange::m_min).Field("_max", &FloatRange::m_max);
}

float FloatRange::GetRandom() const
{
    return Engine::Random::Range(m_min, m_max);
}

float FloatRange::Clamp(float value) const
{
    return Engine::Mathf::Clamp(value, m_min, m_max);
}

FloatRange FloatRange::Clamp(const FloatRange& range, float min, float max)
{
    // Limits 0 and 5 turn (2, 8) into (2, 5); a range wholly outside, such as (6, 9), collapses to
    // (5, 5).
    return FloatRange(Engine::Mathf::Clamp(range.m_min, min, max),
                      Engine::Mathf::Clamp(range.m_max, min, max));
}

float FloatRange::Lerp(float t, InterpolationType type) const
{
    return ZemuMath::Lerp(m_min, m_max, t, type);
}

float FloatRange::LerpMaxMin(float t, InterpolationType type) const
{
    // Swaps the ends instead of reversing t, so the easing curve begins at max.
    return ZemuMath::Lerp(m_max, m_min, t, type);
}

float FloatRange::InverseLerp(float value, bool unclamped) const
{
    if (unclamped)
    {
        return ZemuMath::InverseLerp(m_min, m_max, value, InterpolationType::Linear, true);
    }
    // Equal ends would divide by zero below. Otherwise value 5 in (2, 6) gives 3 / 4 = 0.75.
    if (m_min == m_max)
    {
        return 0.0f;
    }
    return Engine::Mathf::Clamp01((value - m_min) / (m_max - m_min));
}

void FloatRange::Repair()
{
    if (m_min > m_max)
    {
        // Keeps min and raises max, so (5, 3) becomes (5, 5), whereas the constructor would swap
        // the ends to (3, 5).
        m_max = m_min;
    }
}

std::size_t FloatRange::Hash() const
{
    std::size_t minHash = std::hash<float>{}(m_min);
    // Mixes the first hash into the second, because a plain XOR would give 0 for every range with
    // equal ends.
    return minHash ^ (std::hash<float>{}(m_max) + 0x9e3779b9 + (minHash << 6) + (minHash >> 2));
}

std::string FloatRange::ToString() const
{
    return Engine::Format("(Min: {0:N2}, Max: {1:N2})", m_min, m_max);
}

std::string FloatRange::ToString(std::string_view format) const
{
    return "(Min: " + Engine::FormatArgument(m_min).Write(format) +
           ", Max: " + Engine::FormatArgument(m_max).Write(format) + ")";
}

FloatRange operator+(const FloatRange& range, float value)
{
    return FloatRange(range.Min() + value, range.Max() + value);
}

FloatRange operator-(const FloatRange& range, float value)
{
    return FloatRange(range.Min() - value, range.Max() - value);
}

FloatRange operator*(const FloatRange& range, float value)
{
    // A negative factor reverses the ends and the constructor puts them back in order: (1, 2)
    // times -1 gives (-2, -1).
    return FloatRange(range.Min() * value, range.Max() * value);
}

FloatRange operator/(const FloatRange& range, float value)
{
    // A negative divisor is reordered the same way: (2, 4) divided by -2 gives (-2, -1).
    return FloatRange(range.Min() / value, range.Max() / value);
}

} // namespace Zemu

namespace Engine
{

nlohmann::json FieldCodec<Zemu::FloatRange, void>::Write(const Zemu::FloatRange& value,
                                                         SerializeContext& context)
{
    // Reading and writing both go through RangeFields, so the stored form is defined in one place.
    return Zemu::RangeFields::Write(value, context);
}

void FieldCodec<Zemu::FloatRange, void>::Read(Zemu::FloatRange& value, const nlohmann::json& stored,
                                              DeserializeContext& context)
{
    Zemu::RangeFields::Read(value, stored, context);
}

} // namespace Engine
