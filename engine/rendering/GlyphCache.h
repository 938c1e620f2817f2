#pragma once

// Engine sources only.

#include "engine/math/Rect.h"
#include "engine/rendering/Texture.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine
{

class Font;

/// The pictures of glyphs, white on transparent, one per font, pixel size and codepoint, rendered by SDL_ttf
/// on first use into shared atlas pages and kept for the program's life (colour comes from the vertices that
/// draw them), so that many labels draw from few textures.
class GlyphCache
{
public:
    /// The side of an atlas page in pixels.
    static constexpr int PAGE_SIZE = 512;

    struct Glyph
    {
        /// The atlas page holding the picture; null for a glyph without ink (a blank).
        const Texture* page = nullptr;
        /// The picture's pixels on the page (origin bottom-left).
        Rect pixels;
        /// Where the picture's left edge lies from the pen; its top is the line's top.
        int left = 0;
    };

    /// The glyph of codepoint in font at size pixels; null when the face can't draw it.
    static const Glyph* Find(const Font& font, int size, char32_t codepoint);
    /// The number of atlas pages made so far.
    static int PageCount();

private:
    using Key = std::tuple<int, int, char32_t>;

    /// Places a picture of width x height pixels on a page with room; the page and the place's lower-left
    /// corner.
    Texture* Place(int width, int height, int& x, int& y);

    std::map<Key, std::unique_ptr<Glyph>> m_glyphs;
    std::vector<std::unique_ptr<Texture>> m_pages;
    /// The shelf being filled on the last page: its top row (from the page's top), height and next column.
    int m_shelfTop = 0;
    int m_shelfHeight = 0;
    int m_shelfX = 0;

    static GlyphCache& Get();
};

} // namespace Engine
