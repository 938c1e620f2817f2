/*
 * Renders glyphs on demand and packs their pictures into shared atlas pages. Find looks up the
 * font, size and codepoint, and on a miss renders the glyph, has Place reserve room, and copies
 * the pixels over. Place fills the last page in shelves, left to right and then downwards, and
 * never returns to an earlier page.
 */
#include "engine/rendering/GlyphCache.h"

#include "engine/rendering/Font.h"
#include "engine/rendering/FontFaces.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace Engine
{
namespace
{

/// Free pixels kept round every picture, so that smooth sampling never reaches a neighbour.
constexpr int GAP = 1;

} // namespace

GlyphCache& GlyphCache::Get()
{
    // Touching the asset list first makes it outlive the cache and its pages.
    Asset::Loaded();
    static GlyphCache cache;
    return cache;
}

int GlyphCache::PageCount()
{
    return static_cast<int>(Get().m_pages.size());
}

// The first picture, 10 x 20, gets x = 1 and y = 512 - 1 - 20 = 491, and the next one starts at
// column 12. When the shelf is full, the next begins at row 1 + 20 + 1 = 22 from the top.
Texture* GlyphCache::Place(int width, int height, int& x, int& y)
{
    // A picture is cut to 510 pixels a side so that it fits an empty page with its gaps; Find must
    // apply the same limit when copying.
    width = std::min(width, PAGE_SIZE - 2 * GAP);
    height = std::min(height, PAGE_SIZE - 2 * GAP);
    if (!m_pages.empty() && m_shelfX + width + GAP > PAGE_SIZE)
    {
        m_shelfTop += m_shelfHeight + GAP;
        m_shelfX = GAP;
        m_shelfHeight = 0;
    }
    if (m_pages.empty() || m_shelfTop + height + GAP > PAGE_SIZE)
    {
        auto page =
            std::make_unique<Texture>("Glyphs " + std::to_string(m_pages.size()), PAGE_SIZE, PAGE_SIZE);
        page->SetFilter(FilterMode::Point);
        m_pages.push_back(std::move(page));
        m_shelfTop = GAP;
        m_shelfX = GAP;
        m_shelfHeight = 0;
    }
    x = m_shelfX;
    y = PAGE_SIZE - m_shelfTop - height;
    m_shelfX += width + GAP;
    m_shelfHeight = std::max(m_shelfHeight, height);
    return m_pages.back().get();
}

const GlyphCache::Glyph* GlyphCache::Find(const Font& font, int size, char32_t codepoint)
{
    GlyphCache& cache = Get();
    Key key{font.InstanceId(), size, codepoint};
    if (auto found = cache.m_glyphs.find(key); found != cache.m_glyphs.end())
        return found->second.get();
    TTF_Font* face = font.Faces().At(size);
    char32_t drawn = font.DrawnCodepoint(codepoint);
    int minX = 0;
    // A failure is not stored, so the same request tries again next time.
    if (!face || TTF_GlyphMetrics32(face, drawn, &minX, nullptr, nullptr, nullptr, nullptr) != 0)
        return nullptr;
    auto glyph = std::make_unique<Glyph>();
    // A glyph reaching 2 pixels left of the pen gives -2; one starting 3 pixels to its right gives
    // 0.
    glyph->left = std::min(minX, 0);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, drawn, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    // A glyph without visible pixels, or one whose rendering failed, is stored with a null page
    // and takes no atlas room.
    bool inked = false;
    for (int row = 0; rgba && row < rgba->h && !inked; ++row)
    {
        const auto* line =
            reinterpret_cast<const Color32*>(static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch);
        inked = std::any_of(line, line + rgba->w, [](const Color32& pixel) { return pixel.a > 0; });
    }
    if (inked)
    {
        int x = 0, y = 0;
        Texture* page = cache.Place(rgba->w, rgba->h, x, y);
        int width = std::min(rgba->w, PAGE_SIZE - 2 * GAP), height = std::min(rgba->h, PAGE_SIZE - 2 * GAP);
        // Surface rows run downwards and page rows upwards, so row 0 of a 20-pixel picture at y =
        // 491 lands on row 510.
        for (int row = 0; row < height; ++row)
        {
            const auto* line =
                reinterpret_cast<const Color32*>(static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch);
            for (int column = 0; column < width; ++column)
                page->SetPixel(x + column, y + height - 1 - row, line[column]);
        }
        page->Apply();
        glyph->page = page;
        glyph->pixels = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                             static_cast<float>(height));
    }
    SDL_FreeSurface(rgba);
    const Glyph* raw = glyph.get();
    cache.m_glyphs[key] = std::move(glyph);
    return raw;
}

} // namespace Engine
