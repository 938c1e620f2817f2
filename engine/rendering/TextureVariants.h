#pragma once

// Engine sources only: SDL's types are named, not included.

#include "engine/base/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/rendering/TextureOrientation.h"

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{

class Texture;

/// Copies of parts of textures turned by quarter turns, mirrored, resized to the size they are drawn at and
/// tinted, so that drawing them is a plain copy of pixels (the software renderer copies tinted pixels at half
/// the speed). A copy is made on first use, made again when its texture changes, and dropped when its
/// texture is gone, when it was not drawn for a while, or when the copies together grow past their budget
/// (the least recently drawn first). A copy whose tint keeps changing (a fade) is drawn from an untinted copy
/// tinted while drawing until its tint has held for a while.
class TextureVariants
{
public:
    /// Copies not drawn for this many frames are dropped.
    static constexpr long long IDLE_FRAMES = 120;
    /// The pixel memory all copies may take together.
    static constexpr std::size_t BUDGET_BYTES = std::size_t(64) << 20;
    /// A tint made into a copy within this many frames is not made into it again.
    static constexpr long long RETINT_FRAMES = 30;

    explicit TextureVariants(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextureVariants();
    TextureVariants(const TextureVariants&) = delete;
    TextureVariants& operator=(const TextureVariants&) = delete;

    /// The copy of source (texture pixels, origin bottom-left) of texture laid by orientation on width x
    /// height pixels, tinted by tint; modulation is the tint still to apply while copying (white when the
    /// copy holds it). Null when SDL refuses it.
    SDL_Texture* Get(const Texture& texture, const Rect& source, TextureOrientation orientation, int width,
                     int height, const Color& tint, Color& modulation);
    /// Counts a frame and drops the copies of textures that are gone or that were not drawn for a while.
    void BeginFrame();
    std::size_t Count() const { return m_entries.size(); }

    /// The pixels of such a copy as ARGB words, top row first, multiplied by tint: area-averaged when it
    /// shrinks, blended between neighbours when it grows (nearest pixel for point-filtered textures).
    static std::vector<std::uint32_t> Resample(const Texture& texture, const Rect& source,
                                               TextureOrientation orientation, int width, int height,
                                               const Color& tint = Color::White());
    /// A pixel as an ARGB word.
    static std::uint32_t ToArgb(const Color32& pixel)
    {
        return std::uint32_t(pixel.a) << 24 | std::uint32_t(pixel.r) << 16 | std::uint32_t(pixel.g) << 8 |
               pixel.b;
    }

private:
    using Key = std::tuple<const Texture*, float, float, float, float, int, int, int>;
    struct Entry
    {
        std::weak_ptr<Detail::ObjectLife> life;
        unsigned version = 0;
        long long lastUsed = 0;
        /// The copy with its tint made in.
        SDL_Texture* tinted = nullptr;
        Color32 tint;
        long long tintedAt = 0;
        /// The untinted copy, made once the tint changes quickly.
        SDL_Texture* plain = nullptr;
        std::size_t bytes = 0;
    };

    /// A copy of the entry's part; null when SDL refuses it.
    SDL_Texture* Make(const Key& key, const Texture& texture, const Color& tint);
    void Drop(std::map<Key, Entry>::iterator entry);
    void KeepWithinBudget();

    SDL_Renderer* m_renderer;
    std::map<Key, Entry> m_entries;
    std::size_t m_bytes = 0;
    long long m_frame = 0;
};

} // namespace Engine
