#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace Engine
{

/// A colour of four byte channels, 0..255.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t newR, std::uint8_t newG, std::uint8_t newB, std::uint8_t newA)
        : r(newR), g(newG), b(newB), a(newA)
    {
    }
    /// Each channel clamped to 0..1, times 255, rounded to the nearest byte (halves to even); NaN gives 0.
    Color32(const Color& color);
    /// Each channel divided by 255.
    operator Color() const;

    // Channels
    /// 0 is r ... 3 is a; any other index throws std::out_of_range.
    std::uint8_t operator[](int index) const;
    std::uint8_t& operator[](int index);

    // Interpolation (each channel a + (b - a) * t truncated toward zero)
    /// t is clamped to 0..1.
    static Color32 Lerp(const Color32& from, const Color32& to, float t);
    /// Channels that leave 0..255 are clamped into it.
    static Color32 LerpUnclamped(const Color32& from, const Color32& to, float t);
};

constexpr bool operator==(const Color32& x, const Color32& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

} // namespace Engine
