/*
 * Does the arithmetic, drawing, clamping and storing of an ordered pair of ints. Calculations on
 * the ends widen to 64 bits or to double and narrow as the last step, so they do not overflow on
 * the way. The constructor restores the order after an operation, whereas reading stored fields
 * bypasses it and leaves that to Repair.
 */
#include "framework/core/values/IntRange.h"

#include "framework/core/math/ZemuMath.h"
#include "framework/core/values/RangeFields.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"

#include <cstdint>
#include <limits>
#include <random>

namespace Zemu
{
namespace
{

/// value limited to the int range.
int Saturate(std::int64_t value)
{
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    return static_cast<int>(value < lowest ? lowest : (value > highest ? highest : value));
}

/// Both ends put through operation in 64 bits, saturated and reordered.
template <class Operation>
IntRange Apply(const IntRange& range, Operation operation)
{
    // Multiplying (1, 2) by -3 gives -3 and -6, which the constructor turns into (-6, -3). The
    // product of two ints fits in 64 bits, so saturating afterwards is enough.
    return IntRange(Saturate(operation(std::int64_t{range.Min()})),
                    Saturate(operation(std::int64_t{range.Max()})));
}

} // namespace

// The constexpr constructor with constant arguments sets these up before dynamic initialisation,
// so other static objects can use them.
const IntRange IntRange::One(0, 1);
const IntRange IntRange::Two(0, 2);
const IntRange IntRange::Ten(0, 10);
const IntRange IntRange::OneHundred(0, 100);
const IntRange IntRange::EightBit(0, 255);
const IntRange IntRange::ThreeHundredSixty(0, 360);

void IntRange::Describe(Engine::TypeBuilder<IntRange>& type)
{
    type.Field("_min", &IntRange::m_min).Field("_max", &IntRange::m_max);
}

int IntRange::Range() const
{
    return Saturate(std::int64_t{m_max} - m_min);
}

float IntRange::Mean() const
{
    // The ends and their difference are exact in double, so only the last conversion can round:
    // (1, 4) gives 2.5.
    return static_cast<float>((static_cast<double>(m_max) - m_min) * 0.5 + m_min);
}

int IntRange::GetRandom(bool inclusive) const
{
    if (!inclusive)
    {
        return Engine::Random::Range(m_min, m_max);
    }
    // The generator call excludes its upper bound, so including max means passing max + 1, which
    // would overflow at the largest int.
    if (m_max < std::numeric_limits<int>::max())
    {
        return Engine::Random::Range(m_min, m_max + 1);
    }
    // max + 1 does not exist: draw from the same generator over the closed range.
    return std::uniform_int_distribution<int>(m_min, m_max)(Engine::Random::Generator());
}

int IntRange::Clamp(int value) const
{
    return Engine::Mathf::Clamp(value, m_min, m_max);
}

IntRange IntRange::Clamp(const IntRange& range, int min, int max)
{
    // A range wholly outside the limits collapses: (5, 8) limited to [0, 3] gives (3, 3).
    return IntRange(Engine::Mathf::Clamp(range.m_min, min, max), Engine::Mathf::Clamp(range.m_max, min, max));
}

int IntRange::Lerp(float t, InterpolationType type) const
{
    return Helpers::ZemuMath::Lerp(m_min, m_max, t, type, IntRounding::Regular);
}

void IntRange::Repair()
{
    if (m_min > m_max)
    {
        // Stored ends 5 and 2 become (5, 5), where the constructor would have made (2, 5).
        m_max = m_min;
    }
}

std::size_t IntRange::Hash() const
{
    std::size_t minHash = std::hash<int>{}(m_min);
    return minHash ^ (std::hash<int>{}(m_max) + 0x9e3779b9 + (minHash << 6) + (minHash >> 2));
}

std::string IntRange::ToString() const
{
    return Engine::Format("(Min: {0}, Max: {1})", m_min, m_max);
}

std::string IntRange::ToString(std::string_view format) const
{
    return "(Min: " + Engine::FormatArgument(m_min).Write(format) +
           ", Max: " + Engine::FormatArgument(m_max).Write(format) + ")";
}

IntRange operator+(const IntRange& range, int value)
{
    return Apply(range, [value](std::int64_t end) { return end + value; });
}

IntRange operator-(const IntRange& range, int value)
{
    return Apply(range, [value](std::int64_t end) { return end - value; });
}

IntRange operator*(const IntRange& range, int value)
{
    return Apply(range, [value](std::int64_t end) { return end * value; });
}

IntRange operator/(const IntRange& range, int value)
{
    if (value == 0)
    {
        return IntRange(0, 0);
    }
    // The lowest int divided by -1 is 2147483648 in 64 bits and saturates to 2147483647; in int it
    // would overflow.
    return Apply(range, [value](std::int64_t end) { return end / value; });
}

} // namespace Zemu

namespace Engine
{

nlohmann::json FieldCodec<Zemu::IntRange, void>::Write(const Zemu::IntRange& value, SerializeContext& context)
{
    return Zemu::RangeFields::Write(value, context);
}

void FieldCodec<Zemu::IntRange, void>::Read(Zemu::IntRange& value, const nlohmann::json& stored,
                                            DeserializeContext& context)
{
    Zemu::RangeFields::Read(value, stored, context);
}

} // namespace Engine
