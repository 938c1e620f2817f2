#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI::Animation
{

/// The member of a rich-text label that a step animates.
enum class TextLabelPropertyTypes : std::int32_t
{
    Text = 0,
    Color = 1,
    Font = 2,
    FontSize = 3,
    AutoSizing = 4,
    FontSizeMin = 5,
    FontSizeMax = 6,
    FontStyle = 7,
    Alignment = 8,
    LineSpacing = 9,
    WordWrapping = 10,
    Overflow = 11,
};

} // namespace Zemu::UI::Animation

ENGINE_ENUM(Zemu::UI::Animation::TextLabelPropertyTypes, Text, Color, Font, FontSize, AutoSizing, FontSizeMin,
            FontSizeMax, FontStyle, Alignment, LineSpacing, WordWrapping, Overflow)
