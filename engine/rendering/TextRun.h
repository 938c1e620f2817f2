#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Engine
{

/// A piece of text of one look. Its text may hold line breaks ('\n').
struct TextRun
{
    std::string text;
    Color color = Color::White();
    /// Pixels from one line to the next.
    float size = 36;
    bool bold = false;
    bool italic = false;
};

/// Same text and look.
bool operator==(const TextRun& a, const TextRun& b);

} // namespace Engine
