/*
 * Draws text boxes placed by a pivot. Plain and rich strings are both turned into runs and meet in
 * Draw, which lays the runs out twice: once to learn the size of the box, then again inside the
 * box at its final place. The default of one pixel per unit makes layout units equal to pixels.
 */
#include "engine/rendering/TextRenderer.h"

#include "engine/rendering/DrawContext.h"
#include "engine/rendering/RichText.h"
#include "engine/rendering/TextLayout.h"

namespace Engine
{
namespace
{

TextLayoutSettings Unbounded()
{
    TextLayoutSettings settings;
    // Lets Measure pass an empty area without lines being broken to its width of 0.
    settings.wordWrapping = false;
    return settings;
}

} // namespace

Vector2 TextRenderer::Measure(const std::vector<TextRun>& runs)
{
    return TextLayout::Build(runs, Unbounded(), Rect()).Size();
}

void TextRenderer::Draw(DrawContext& context, const std::vector<TextRun>& runs, const Vector2& position,
                        const Vector2& pivot)
{
    Vector2 size = Measure(runs);
    TextLayoutSettings settings = Unbounded();
    // The vertical choice makes no difference, as the box is exactly as high as its text.
    settings.alignment = pivot.x < 0.25f   ? TextAlignment::TopLeft
                         : pivot.x > 0.75f ? TextAlignment::TopRight
                                           : TextAlignment::Top;
    // With a position of 100, a width of 40 and a pivot of 0.5, the box runs from 80 to 120.
    Rect area(position.x - pivot.x * size.x, position.y - pivot.y * size.y, size.x, size.y);
    TextLayout layout = TextLayout::Build(runs, settings, area);
    for (const TextQuad& quad : layout.Quads())
    {
        const Rect& r = quad.rect;
        const Rect& uv = quad.uv;
        context.DrawQuad({{r.XMin(), r.YMin()}, quad.color, {uv.XMin(), uv.YMin()}},
                         {{r.XMax(), r.YMin()}, quad.color, {uv.XMax(), uv.YMin()}},
                         {{r.XMax(), r.YMax()}, quad.color, {uv.XMax(), uv.YMax()}},
                         {{r.XMin(), r.YMax()}, quad.color, {uv.XMin(), uv.YMax()}}, quad.texture);
    }
}

void TextRenderer::DrawPlain(DrawContext& context, std::string_view text, const Vector2& position,
                             const Color& color, float size, const Vector2& pivot)
{
    TextRun run;
    run.text = std::string(text);
    run.color = color;
    run.size = size;
    Draw(context, {run}, position, pivot);
}

void TextRenderer::DrawRich(DrawContext& context, std::string_view text, const Vector2& position,
                            const Color& color, float size, const Vector2& pivot)
{
    Draw(context, RichText::Parse(text, color, size), position, pivot);
}

} // namespace Engine
