#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Zemu::Extensions
{

/// Copies and texts of colours.
struct ColorExtensions
{
    /// The colour with its alpha replaced.
    static Engine::Color GetCopyWithAlpha(const Engine::Color& c, float alpha);
    /// "R: 255 G: 128 B: 0": each channel times 255, rounded up to a whole number.
    static std::string ToRgbString(const Engine::Color& color);
    /// ToRgbString followed by " A: " and the alpha, likewise.
    static std::string ToRgbaString(const Engine::Color& color);
};

} // namespace Zemu::Extensions
