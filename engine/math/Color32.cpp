/*
 * Converts between float and byte colours and blends byte colours. Float channels pass through
 * ToByte, which rounds to nearest, while blends pass through LerpChannel, which truncates, so the
 * two can differ by one for the same fraction. Both bring the number into byte range before the
 * cast, as casting an out-of-range float is undefined.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{
namespace
{

std::uint8_t ToByte(float channel)
{
    // NaN passes through Clamp01 and becomes 0 in RoundToInt. 0.5 gives 127.5, which rounds to the
    // even 128.
    return static_cast<std::uint8_t>(
        Mathf::Clamp(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f), 0, 255));
}

/// from + (to - from) * t truncated toward zero, clamped to a byte; NaN gives 0.
std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t)
{
    // to - from is computed as int, so falling channels work: 10 to 0 at 0.25 gives 7.5, then 7.
    float value = std::trunc(static_cast<float>(from) + static_cast<float>(to - from) * t);
    // Clamp would let NaN through to the cast. An infinite t with equal channels gets here as 0
    // times infinity.
    if (std::isnan(value))
    {
        return 0;
    }
    return static_cast<std::uint8_t>(Mathf::Clamp(value, 0.0f, 255.0f));
}

} // namespace

Color32::Color32(const Color& color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a))
{
}

Color32::operator Color() const
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::uint8_t Color32::operator[](int index) const
{
    return const_cast<Color32&>(*this)[index];
}

std::uint8_t& Color32::operator[](int index)
{
    switch (index)
    {
    case 0:
        return r;
    case 1:
        return g;
    case 2:
        return b;
    case 3:
        return a;
    default:
        throw std::out_of_range("Invalid Color32 index!");
    }
}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t)
{
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& from, const Color32& to, float t)
{
    return {LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t), LerpChannel(from.b, to.b, t),
            LerpChannel(from.a, to.a, t)};
}

} // namespace Engine
