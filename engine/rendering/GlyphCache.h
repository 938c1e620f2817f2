#pragma once

// Engine sources only.

#include "engine/rendering/Texture.h"

#include <map>
#include <memory>
#include <tuple>

namespace Engine
{

class Font;

/// The pictures of glyphs, white on transparent, one per font, pixel size and codepoint, rendered by SDL_ttf
/// on first use and kept for the program's life (colour comes from the vertices that draw them).
class GlyphCache
{
public:
    struct Glyph
    {
        /// Null for a glyph without ink (a blank).
        std::unique_ptr<Texture> picture;
        /// Where the picture's left edge lies from the pen; its top is the line's top.
        int left = 0;
    };

    /// The glyph of codepoint in font at size pixels; null when the face can't draw it.
    static const Glyph* Find(const Font& font, int size, char32_t codepoint);

private:
    using Key = std::tuple<int, int, char32_t>;
    std::map<Key, std::unique_ptr<Glyph>> m_glyphs;

    static GlyphCache& Get();
};

} // namespace Engine
