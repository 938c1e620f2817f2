#pragma once

#include "engine/math/Color.h"

namespace Engine
{

template <class T>
class TypeBuilder;

/// The tints a selectable gives its target graphic in each of its states, multiplied by colorMultiplier and
/// faded to over fadeDuration seconds of unscaled time.
struct ColorBlock
{
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// 1..5.
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static void Describe(TypeBuilder<ColorBlock>& type);
};

bool operator==(const ColorBlock& a, const ColorBlock& b);

} // namespace Engine
