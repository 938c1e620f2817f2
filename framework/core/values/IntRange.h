#pragma once

#include "framework/core/math/InterpolationType.h"

#include "engine/math/Vector2Int.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
template <class T>
class TypeBuilder;
template <class V, class Enable>
struct FieldCodec;
class SerializeContext;
class DeserializeContext;
} // namespace Engine

namespace Zemu
{

/// An ordered pair of ints (min <= max) with presets, random draws, clamping and eased interpolation.
class IntRange
{
public:
    // Presets
    static const IntRange One;
    static const IntRange Two;
    static const IntRange Ten;
    static const IntRange OneHundred;
    static const IntRange EightBit;
    static const IntRange ThreeHundredSixty;

    // Construction
    constexpr IntRange() = default;
    /// The two values ordered: the smaller becomes min.
    constexpr IntRange(int min, int max) : m_min(min <= max ? min : max), m_max(min <= max ? max : min) {}
    /// From 0 to max; a negative max gives (max, 0).
    constexpr explicit IntRange(int max) : IntRange(max, 0) {}
    static void Describe(Engine::TypeBuilder<IntRange>& type);

    // Ends
    constexpr int Min() const { return m_min; }
    constexpr int Max() const { return m_max; }
    /// max - min; saturates at the largest int for ranges wider than it.
    int Range() const;
    /// The middle as a float.
    float Mean() const;
    /// A copy with min replaced, ends reordered when needed.
    constexpr IntRange WithMin(int min) const { return IntRange(min, m_max); }
    /// A copy with max replaced, ends reordered when needed.
    constexpr IntRange WithMax(int max) const { return IntRange(m_min, max); }
    /// The vector (min, max).
    Engine::Vector2Int ToVector() const { return Engine::Vector2Int(m_min, m_max); }

    // Drawing and testing
    /// A uniform draw from the global generator: [min, max] when inclusive, else [min, max) (min for an
    /// empty range).
    int GetRandom(bool inclusive = true) const;
    int Clamp(int value) const;
    /// min <= i <= max.
    constexpr bool Contains(int i) const { return m_min <= i && i <= m_max; }
    /// Both ends limited to [min, max], then reordered.
    static IntRange Clamp(const IntRange& range, int min, int max);

    // Interpolation
    /// From min to max eased by type, rounded to the nearest int (halves to even).
    int Lerp(float t, InterpolationType type = InterpolationType::Linear) const;

    // Stored fields
    /// Raises max to min when min was stored above it; applied before the fields are saved.
    void Repair();

    // Comparison and text
    constexpr bool operator==(const IntRange& other) const = default;
    std::size_t Hash() const;
    /// "(Min: 1, Max: 2)".
    std::string ToString() const;
    /// Both ends written in a number format such as "D3" or "N0".
    std::string ToString(std::string_view format) const;

private:
    int m_min = 0;
    int m_max = 0;
};

// Arithmetic on both ends, reordered afterwards; results beyond the int range saturate.
IntRange operator+(const IntRange& range, int value);
IntRange operator-(const IntRange& range, int value);
IntRange operator*(const IntRange& range, int value);
/// Truncates toward zero; dividing by 0 gives (0, 0).
IntRange operator/(const IntRange& range, int value);

} // namespace Zemu

namespace Engine
{

/// Stored as its two fields; a range stored with min above max is saved with max raised to min.
template <>
struct FieldCodec<Zemu::IntRange, void>
{
    static nlohmann::json Write(const Zemu::IntRange& value, SerializeContext& context);
    static void Read(Zemu::IntRange& value, const nlohmann::json& stored, DeserializeContext& context);
};

} // namespace Engine

template <>
struct std::hash<Zemu::IntRange>
{
    std::size_t operator()(const Zemu::IntRange& range) const { return range.Hash(); }
};
