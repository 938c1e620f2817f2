#pragma once

#include "engine/math/Color.h"
#include "engine/rendering/FontStyle.h"
#include "engine/rendering/TextAlignment.h"
#include "engine/rendering/TextOverflowMode.h"

namespace Engine
{

class Font;
class TextSpriteAsset;

/// How a text is laid out (see TextLayout). Sizes are in layout units.
struct TextLayoutSettings
{
    /// Null: the default faces.
    const Font* font = nullptr;
    /// The height of a line of the font.
    float fontSize = 36;
    FontStyle fontStyle = FontStyle::Regular;
    Color color = Color::White();
    /// Reads the markup of RichText; off shows it as text.
    bool richText = true;
    /// The set of <sprite=I> without a set's name.
    const TextSpriteAsset* spriteAsset = nullptr;
    TextAlignment alignment = TextAlignment::TopLeft;
    /// Breaks lines at blanks (or inside a word too long for a line) to keep them inside the area.
    bool wordWrapping = true;
    TextOverflowMode overflow = TextOverflowMode::Overflow;
    /// Extra space between lines, in hundredths of the font size.
    float lineSpacing = 0;
    /// Picks the largest font size from fontSizeMin to fontSizeMax (in steps of 0.5) at which the text fits,
    /// instead of fontSize; tags' sizes scale along.
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    /// Pixels per layout unit: the glyphs are drawn at fontSize times this many pixels.
    float pixelsPerUnit = 1;
};

} // namespace Engine
