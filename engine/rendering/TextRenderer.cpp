#include "engine/rendering/TextRenderer.h"

#include "engine/rendering/DrawContext.h"
#include "engine/rendering/Font.h"
#include "engine/rendering/GlyphCache.h"
#include "engine/rendering/RichText.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

struct PlacedGlyph
{
    const Font* font;
    int size;
    char32_t codepoint;
    /// From the line's left edge.
    float x;
    Color color;
    std::size_t line;
};

struct Line
{
    float width = 0;
    int ascent = 0;
    int skip = 0;
};

struct Layout
{
    std::vector<PlacedGlyph> glyphs;
    std::vector<Line> lines;
    float width = 0;
    float height = 0;
};

/// The codepoint starting at text[index], moving index past it; U+FFFD for a malformed sequence.
char32_t DecodeUtf8(std::string_view text, std::size_t& index)
{
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(index);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || index + length > text.size())
    {
        ++index;
        return U'\uFFFD';
    }
    char32_t codepoint = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i)
    {
        if ((byte(index + i) & 0xC0) != 0x80)
        {
            ++index;
            return U'\uFFFD';
        }
        codepoint = (codepoint << 6) | (byte(index + i) & 0x3F);
    }
    index += length;
    return codepoint;
}

FontStyle StyleOf(const TextRun& run)
{
    if (run.bold)
        return run.italic ? FontStyle::BoldItalic : FontStyle::Bold;
    return run.italic ? FontStyle::Italic : FontStyle::Regular;
}

void Grow(Line& line, const Font& font, int size)
{
    line.ascent = std::max(line.ascent, font.Ascent(size));
    line.skip = std::max(line.skip, font.LineSkip(size));
}

/// Closes a line at pen; a line without glyphs is as high as the face it ends in.
void EndLine(Line& line, float pen, const Font& font, int size)
{
    line.width = pen;
    if (line.skip == 0)
        Grow(line, font, size);
}

/// Each line is as high as the largest face of its glyphs.
Layout Arrange(const std::vector<TextRun>& runs)
{
    Layout layout;
    layout.lines.emplace_back();
    float pen = 0;
    const Font* font = nullptr;
    int size = 1;
    for (const TextRun& run : runs)
    {
        font = Font::Default(StyleOf(run));
        if (!font)
            return {};
        size = std::max(1, static_cast<int>(std::lround(run.size)));
        char32_t previous = 0;
        for (std::size_t index = 0; index < run.text.size();)
        {
            char32_t codepoint = DecodeUtf8(run.text, index);
            if (codepoint == U'\n')
            {
                EndLine(layout.lines.back(), pen, *font, size);
                layout.lines.emplace_back();
                pen = 0;
                previous = 0;
                continue;
            }
            if (previous)
                pen += static_cast<float>(font->Kerning(size, previous, codepoint));
            Grow(layout.lines.back(), *font, size);
            layout.glyphs.push_back({font, size, codepoint, pen, run.color, layout.lines.size() - 1});
            pen += static_cast<float>(font->Advance(size, codepoint));
            previous = codepoint;
        }
    }
    if (!font)
        return {};
    EndLine(layout.lines.back(), pen, *font, size);
    for (const Line& line : layout.lines)
    {
        layout.width = std::max(layout.width, line.width);
        layout.height += static_cast<float>(line.skip);
    }
    return layout;
}

} // namespace

Vector2 TextRenderer::Measure(const std::vector<TextRun>& runs)
{
    if (runs.empty())
        return Vector2::Zero();
    Layout layout = Arrange(runs);
    return {layout.width, layout.height};
}

void TextRenderer::Draw(DrawContext& context, const std::vector<TextRun>& runs, const Vector2& position,
                        const Vector2& pivot)
{
    if (runs.empty())
        return;
    Layout layout = Arrange(runs);
    float left = position.x - pivot.x * layout.width;
    float top = position.y + (1 - pivot.y) * layout.height;
    std::vector<float> lineTops;
    for (const Line& line : layout.lines)
    {
        lineTops.push_back(top);
        top -= static_cast<float>(line.skip);
    }
    for (const PlacedGlyph& placed : layout.glyphs)
    {
        const GlyphCache::Glyph* glyph = GlyphCache::Find(*placed.font, placed.size, placed.codepoint);
        if (!glyph || !glyph->picture)
            continue;
        const Line& line = layout.lines[placed.line];
        float x = std::round(left + (layout.width - line.width) * pivot.x + placed.x + glyph->left);
        float y = std::round(lineTops[placed.line] -
                             static_cast<float>(line.ascent - placed.font->Ascent(placed.size)));
        auto width = static_cast<float>(glyph->picture->Width());
        auto height = static_cast<float>(glyph->picture->Height());
        context.DrawQuad(
            {{x, y - height}, placed.color, {0, 0}}, {{x + width, y - height}, placed.color, {1, 0}},
            {{x + width, y}, placed.color, {1, 1}}, {{x, y}, placed.color, {0, 1}}, glyph->picture.get());
    }
}

void TextRenderer::DrawPlain(DrawContext& context, std::string_view text, const Vector2& position,
                             const Color& color, float size, const Vector2& pivot)
{
    Draw(context, {TextRun{std::string(text), color, size, false, false}}, position, pivot);
}

void TextRenderer::DrawRich(DrawContext& context, std::string_view text, const Vector2& position,
                            const Color& color, float size, const Vector2& pivot)
{
    Draw(context, RichText::Parse(text, color, size), position, pivot);
}

} // namespace Engine
