#pragma once

#include "framework/core/math/InterpolationType.h"

#include "engine/math/Vector2.h"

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

/// An ordered pair of floats (min <= max) with presets, random draws, clamping and eased interpolation.
class FloatRange
{
public:
    // Presets
    static const FloatRange One;
    static const FloatRange Two;
    static const FloatRange Ten;
    static const FloatRange OneHundred;
    static const FloatRange ThreeHundredSixty;

    // Construction
    constexpr FloatRange() = default;
    /// The two values ordered: the smaller becomes min.
    constexpr FloatRange(float min, float max) : m_min(min <= max ? min : max), m_max(min <= max ? max : min)
    {
    }
    /// From 0 to max; a negative max gives (max, 0).
    constexpr explicit FloatRange(float max) : FloatRange(max, 0.0f) {}
    static void Describe(Engine::TypeBuilder<FloatRange>& type);

    // Ends
    constexpr float Min() const { return m_min; }
    constexpr float Max() const { return m_max; }
    /// max - min.
    constexpr float Range() const { return m_max - m_min; }
    constexpr float Mean() const { return m_min + (m_max - m_min) * 0.5f; }
    /// A copy with min replaced, ends reordered when needed.
    constexpr FloatRange WithMin(float min) const { return FloatRange(min, m_max); }
    /// A copy with max replaced, ends reordered when needed.
    constexpr FloatRange WithMax(float max) const { return FloatRange(m_min, max); }
    /// The vector (min, max).
    Engine::Vector2 ToVector() const { return Engine::Vector2(m_min, m_max); }

    // Drawing and testing
    /// A uniform draw from the global generator; both ends possible.
    float GetRandom() const;
    float Clamp(float value) const;
    /// min <= t <= max.
    constexpr bool Contains(float t) const { return m_min <= t && t <= m_max; }
    /// Both ends limited to [min, max], then reordered.
    static FloatRange Clamp(const FloatRange& range, float min, float max);

    // Interpolation
    /// From min to max eased by type.
    float Lerp(float t, InterpolationType type = InterpolationType::Linear) const;
    /// From max to min eased by type.
    float LerpMaxMin(float t, InterpolationType type = InterpolationType::Linear) const;
    /// Where value lies between min (0) and max (1); clamped to 0..1 and 0 for an empty range unless
    /// unclamped.
    float InverseLerp(float value, bool unclamped = false) const;

    // Stored fields
    /// Raises max to min when min was stored above it; applied before the fields are saved.
    void Repair();

    // Comparison and text
    constexpr bool operator==(const FloatRange& other) const = default;
    std::size_t Hash() const;
    /// "(Min: 1.00, Max: 2.00)".
    std::string ToString() const;
    /// Both ends written in a number format such as "F1" or "0.00".
    std::string ToString(std::string_view format) const;

private:
    float m_min = 0.0f;
    float m_max = 0.0f;
};

// Arithmetic on both ends, reordered afterwards (a negative factor swaps the ends)
FloatRange operator+(const FloatRange& range, float value);
FloatRange operator-(const FloatRange& range, float value);
FloatRange operator*(const FloatRange& range, float value);
FloatRange operator/(const FloatRange& range, float value);

} // namespace Zemu

namespace Engine
{

/// Stored as its two fields; a range stored with min above max is saved with max raised to min.
template <>
struct FieldCodec<Zemu::FloatRange, void>
{
    static nlohmann::json Write(const Zemu::FloatRange& value, SerializeContext& context);
    static void Read(Zemu::FloatRange& value, const nlohmann::json& stored, DeserializeContext& context);
};

} // namespace Engine

template <>
struct std::hash<Zemu::FloatRange>
{
    std::size_t operator()(const Zemu::FloatRange& range) const { return range.Hash(); }
};
