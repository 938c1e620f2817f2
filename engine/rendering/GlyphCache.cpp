#include "engine/rendering/GlyphCache.h"

#include "engine/rendering/Font.h"
#include "engine/rendering/FontFaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace Engine
{
namespace
{

std::unique_ptr<GlyphCache::Glyph> Render(TTF_Font* face, char32_t codepoint)
{
    int minX = 0;
    if (TTF_GlyphMetrics32(face, codepoint, &minX, nullptr, nullptr, nullptr, nullptr) != 0)
        return nullptr;
    auto glyph = std::make_unique<GlyphCache::Glyph>();
    glyph->left = std::min(minX, 0);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (!rgba)
        return glyph;
    auto picture = std::make_unique<Texture>("Glyph", rgba->w, rgba->h);
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * rgba->h);
    bool inked = false;
    for (int row = 0; row < rgba->h; ++row)
    {
        Color32* line = &pixels[static_cast<std::size_t>(rgba->h - 1 - row) * rgba->w];
        std::memcpy(line, static_cast<const Uint8*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
        inked = inked || std::any_of(line, line + rgba->w, [](const Color32& pixel) { return pixel.a > 0; });
    }
    SDL_FreeSurface(rgba);
    if (!inked)
        return glyph;
    picture->SetPixels(std::move(pixels));
    picture->SetFilter(FilterMode::Point);
    glyph->picture = std::move(picture);
    return glyph;
}

} // namespace

GlyphCache& GlyphCache::Get()
{
    Asset::Loaded();
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Glyph* GlyphCache::Find(const Font& font, int size, char32_t codepoint)
{
    GlyphCache& cache = Get();
    Key key{font.InstanceId(), size, codepoint};
    if (auto found = cache.m_glyphs.find(key); found != cache.m_glyphs.end())
        return found->second.get();
    TTF_Font* face = font.Faces().At(size);
    if (!face)
        return nullptr;
    std::unique_ptr<Glyph> glyph = Render(face, codepoint);
    const Glyph* raw = glyph.get();
    cache.m_glyphs[key] = std::move(glyph);
    return raw;
}

} // namespace Engine
