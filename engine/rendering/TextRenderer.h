#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/TextRun.h"

#include <string_view>
#include <vector>

namespace Engine
{

class DrawContext;

/// Lays out and draws text in the default faces (Font::Default): plain strings and rich text (RichText).
/// Lines break at '\n' only. A text's box is as wide as its widest line and as high as its lines; pivot
/// (0..1 on each axis) names the point of the box placed at position (in target pixels, origin bottom-left)
/// and also aligns the lines inside it (0 left, 0.5 centred, 1 right).
class TextRenderer
{
public:
    /// The box's size in pixels; zero for no text or when no face is found.
    static Vector2 Measure(const std::vector<TextRun>& runs);
    static void Draw(DrawContext& context, const std::vector<TextRun>& runs, const Vector2& position,
                     const Vector2& pivot = {0.5f, 0.5f});
    /// text shown as it is, markup included.
    static void DrawPlain(DrawContext& context, std::string_view text, const Vector2& position,
                          const Color& color, float size, const Vector2& pivot = {0.5f, 0.5f});
    /// text read as rich text, starting from color and size.
    static void DrawRich(DrawContext& context, std::string_view text, const Vector2& position,
                         const Color& color, float size, const Vector2& pivot = {0.5f, 0.5f});
};

} // namespace Engine
