/*
 * Gives colours indexed access, blending and conversion to and from hue, saturation and value.
 * Lerp only limits t and leaves the blend to LerpUnclamped. The two conversions share one layout,
 * a hue of 0..1 split into six equal sectors starting at red, so a change to the sectors in one
 * must be matched in the other. Alpha takes part in blending but not in the conversions.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{

float Color::operator[](int index) const
{
    // The cast only lets both overloads share one switch; the element is read, not written.
    return const_cast<Color&>(*this)[index];
}

float& Color::operator[](int index)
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
        throw std::out_of_range("Invalid Color index!");
    }
}

float Color::MaxColorComponent() const
{
    return Mathf::Max({r, g, b});
}

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& from, const Color& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

void Color::RGBToHSV(const Color& rgb, float& hue, float& saturation, float& value)
{
    value = rgb.MaxColorComponent();
    float chroma = value - Mathf::Min({rgb.r, rgb.g, rgb.b});
    saturation = value > 0.0f ? chroma / value : 0.0f;
    // Greys have no hue, and the divisions by chroma below need it above 0.
    if (chroma <= 0.0f)
    {
        hue = 0.0f;
        return;
    }
    // Six sectors of the colour wheel, counted from red through yellow, green, cyan, blue and magenta.
    float sector = 0.0f;
    // Ties between two top channels fall to a later branch with the same hue: yellow (1, 1, 0)
    // takes the red branch and gives sector 1.
    if (rgb.b > rgb.g && rgb.b > rgb.r)
    {
        sector = 4.0f + (rgb.r - rgb.g) / chroma;
    }
    else if (rgb.g > rgb.r)
    {
        sector = 2.0f + (rgb.b - rgb.r) / chroma;
    }
    else
    {
        sector = (rgb.g - rgb.b) / chroma;
    }
    hue = sector / 6.0f;
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives sector -0.5, hue -0.083,
    // wrapped to 0.917.
    if (hue < 0.0f)
    {
        hue += 1.0f;
    }
}

Color Color::HSVToRGB(float hue, float saturation, float value, bool hdr)
{
    if (!std::isfinite(hue))
    {
        hue = 0.0f;
    }
    float scaled = (hue - std::floor(hue)) * 6.0f;
    // A tiny negative hue can round up to a scaled value of 6; capped to sector 5 with within 1,
    // it still gives red.
    int sector = Mathf::Min(static_cast<int>(scaled), 5);
    float within = scaled - static_cast<float>(sector);
    // Each sector has one channel at value, one at lowest and one moving between them. Hue 0.25
    // with saturation and value 1 gives sector 1, within 0.5 and so (0.5, 1, 0).
    float lowest = value * (1.0f - saturation);
    float falling = value * (1.0f - saturation * within);
    float rising = value * (1.0f - saturation * (1.0f - within));
    Color result;
    switch (sector)
    {
    case 0:
        result = {value, rising, lowest};
        break;
    case 1:
        result = {falling, value, lowest};
        break;
    case 2:
        result = {lowest, value, rising};
        break;
    case 3:
        result = {lowest, falling, value};
        break;
    case 4:
        result = {rising, lowest, value};
        break;
    default:
        result = {value, lowest, falling};
        break;
    }
    if (!hdr)
    {
        result = {Mathf::Clamp01(result.r), Mathf::Clamp01(result.g), Mathf::Clamp01(result.b)};
    }
    return result;
}

} // namespace Engine
