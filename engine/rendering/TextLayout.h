#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/TextLayoutSettings.h"
#include "engine/rendering/TextQuad.h"
#include "engine/rendering/TextRun.h"

#include <limits>
#include <string_view>
#include <vector>

namespace Engine
{

/// A text laid out in an area: its lines broken, aligned and cut as its settings ask, as quads of glyphs
/// (from the shared glyph pages) and inline sprites. Layout units are those of the area; the glyphs are drawn
/// at pixelsPerUnit pixels per unit and placed on whole pixels from the area's top-left corner. Lines break
/// at '\n'; a line holds as much as the largest face in it needs.
class TextLayout
{
public:
    /// One character as laid out (an inline sprite counts as one, markup as none).
    struct Character
    {
        /// Among the characters of the text without markup, from 0.
        int index = 0;
        int line = 0;
        /// The pen's place before it, and how far it moves the pen (layout units).
        float x = 0;
        float advance = 0;
    };
    struct Line
    {
        /// The top edge and the height (layout units).
        float top = 0;
        float height = 0;
        /// The characters of the line: [first, end) of Characters().
        int first = 0;
        int end = 0;
    };

    /// Lays text out in area (read as markup when settings.richText).
    static TextLayout Build(std::string_view text, const TextLayoutSettings& settings, const Rect& area);
    /// Lays runs out in area.
    static TextLayout Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                            const Rect& area);
    /// The size text takes: as wide as its widest line (lines broken to fit width when the settings wrap),
    /// as high as its lines; zero for no text. Auto-sizing is not applied.
    static Vector2 Measure(std::string_view text, const TextLayoutSettings& settings,
                           float width = std::numeric_limits<float>::infinity());

    // Result
    const std::vector<TextQuad>& Quads() const { return m_quads; }
    const std::vector<Character>& Characters() const { return m_characters; }
    const std::vector<Line>& Lines() const { return m_lines; }
    /// The laid block's size: its widest line and its lines' height (layout units).
    Vector2 Size() const { return m_size; }
    /// The font size used (fontSize, or the one auto-sizing picked).
    float FontSize() const { return m_fontSize; }
    /// True when lines or characters were left out, or lines are taller or wider than the area.
    bool Overflows() const { return m_overflows; }

private:
    std::vector<TextQuad> m_quads;
    std::vector<Character> m_characters;
    std::vector<Line> m_lines;
    Vector2 m_size;
    float m_fontSize = 0;
    bool m_overflows = false;
};

} // namespace Engine
