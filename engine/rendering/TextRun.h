#pragma once

#include "engine/math/Color.h"
#include "engine/rendering/InlineSprite.h"

#include <optional>
#include <string>

namespace Engine
{

/// A piece of text of one look, or one inline sprite. Its text may hold line breaks ('\n').
struct TextRun
{
    std::string text;
    Color color = Color::White();
    /// Pixels from one line to the next.
    float size = 36;
    bool bold = false;
    bool italic = false;
    /// When above 0, every character advances the pen by this much (in the units of size).
    float monospace = 0;
    /// Set for a run that shows a picture instead of text (its text is empty).
    std::optional<InlineSprite> sprite;
};

/// Same text and look.
bool operator==(const TextRun& a, const TextRun& b);

} // namespace Engine
