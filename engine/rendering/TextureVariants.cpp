/*
 * Caches pieces of textures as SDL textures already turned, scaled and tinted. Get looks a piece
 * up by texture, source, orientation and size, discards it when the texture has changed, and has
 * missing copies resampled on the CPU and uploaded. BeginFrame advances the frame counter on which
 * idle removal, the pause between tint changes and the protection of copies in use all depend, so
 * it belongs at the start of each frame. The byte total has to match the sum over the entries, so
 * every change to an entry's copies adjusts it.
 */
#include "engine/rendering/TextureVariants.h"

#include "engine/rendering/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// A colour with its channels multiplied by its alpha, 0..255 each.
struct Premultiplied
{
    float r = 0, g = 0, b = 0, a = 0;

    void Add(const Color32& pixel, float weight)
    {
        // Weighting colour by alpha keeps transparent pixels from darkening an average. Opaque red
        // and transparent black at weight 0.5 each give a = 127.5 and r = 255 * 127.5; dividing r
        // by a later returns full red, at alpha 128.
        float alpha = pixel.a * weight;
        r += pixel.r * alpha;
        g += pixel.g * alpha;
        b += pixel.b * alpha;
        a += alpha;
    }
};

/// How far an edge may lie inside a pixel and still leave that pixel out.
constexpr float EDGE = 1e-3f;

/// Reads the pixels of one part of a texture, clamped to that part so that neighbours never bleed in.
class Sampler
{
public:
    // The tolerance absorbs rounding in the rectangle. A span from 2 to 5 gives pixels 2 to 4, and
    // one starting at 2.9995 starts with pixel 3 instead of taking in pixel 2 for a sliver.
    Sampler(const Texture& texture, const Rect& source)
        : m_texture(texture), m_minX(std::max(0, static_cast<int>(std::floor(source.XMin() + EDGE)))),
          m_minY(std::max(0, static_cast<int>(std::floor(source.YMin() + EDGE)))),
          m_maxX(std::min(texture.Width() - 1, static_cast<int>(std::ceil(source.XMax() - EDGE)) - 1)),
          m_maxY(std::min(texture.Height() - 1, static_cast<int>(std::ceil(source.YMax() - EDGE)) - 1)),
          m_point(texture.Filter() == FilterMode::Point)
    {
        // A span from 3 to 3 gives a minimum of 3 and a maximum of 2; raising the maximum keeps
        // the limits ordered for std::clamp in At.
        m_maxX = std::max(m_maxX, m_minX);
        m_maxY = std::max(m_maxY, m_minY);
    }

    /// Adds the colour at (x, y) (pixel k covers [k, k + 1)) with weight.
    void Sample(float x, float y, float weight, Premultiplied& sum) const
    {
        if (m_point)
        {
            sum.Add(At(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))), weight);
            return;
        }
        // Pixel centres lie at k + 0.5, hence the shift by half. At x = 3.25, fx is 2.75, so pixel
        // 2 gets a quarter and pixel 3 three quarters. The four shares add up to weight.
        float fx = x - 0.5f, fy = y - 0.5f;
        int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
        float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
        sum.Add(At(x0, y0), weight * (1 - tx) * (1 - ty));
        sum.Add(At(x0 + 1, y0), weight * tx * (1 - ty));
        sum.Add(At(x0, y0 + 1), weight * (1 - tx) * ty);
        sum.Add(At(x0 + 1, y0 + 1), weight * tx * ty);
    }

private:
    const Color32& At(int x, int y) const
    {
        x = std::clamp(x, m_minX, m_maxX);
        y = std::clamp(y, m_minY, m_maxY);
        return m_texture.Pixels()[static_cast<std::size_t>(y) * m_texture.Width() + x];
    }

    const Texture& m_texture;
    int m_minX, m_minY, m_maxX, m_maxY;
    bool m_point;
};

/// The averaged colour, multiplied by tint.
Color32 Unpremultiply(const Premultiplied& sum, const Color& tint)
{
    // Without any alpha there is no colour to recover, and the division below would be by zero.
    if (sum.a <= 0)
        return {};
    auto channel = [](float value)
    { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    // Colour is divided by the summed alpha to undo the weighting. Alpha is not, since the sample
    // weights add up to 1 and the sum is already the average.
    return {channel(sum.r / sum.a * tint.r), channel(sum.g / sum.a * tint.g), channel(sum.b / sum.a * tint.b),
            channel(sum.a * tint.a)};
}

// Packs the orientation into one integer so that it can be ordered inside the map key;
// OrientationOf reverses it. Transpose with flipV gives 4 + 1 = 5.
int TurnOf(TextureOrientation orientation)
{
    return (orientation.transpose ? 4 : 0) | (orientation.flipU ? 2 : 0) | (orientation.flipV ? 1 : 0);
}

TextureOrientation OrientationOf(int turn)
{
    return {(turn & 4) != 0, (turn & 2) != 0, (turn & 1) != 0};
}

} // namespace

TextureVariants::~TextureVariants()
{
    // SDL frees a renderer's textures together with the renderer, so this object has to be
    // destroyed first.
    for (auto& [key, entry] : m_entries)
    {
        SDL_DestroyTexture(entry.tinted);
        SDL_DestroyTexture(entry.plain);
    }
}

std::vector<std::uint32_t> TextureVariants::Resample(const Texture& texture, const Rect& source,
                                                     TextureOrientation orientation, int width, int height,
                                                     const Color& tint)
{
    // The words start at zero, which is fully transparent, so a texture without pixels yields a
    // transparent copy.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
    if (pixels.empty() || texture.Width() == 0 || texture.Height() == 0)
        return pixels;
    Sampler sampler(texture, source);
    auto w = static_cast<float>(width), h = static_cast<float>(height);
    // The source span one destination pixel covers along the source's own axes.
    float footprintX = source.width / (orientation.transpose ? h : w);
    // When transposed, the source's height runs along the destination's width. A 100 x 40 source
    // laid on 40 x 100 pixels thus has a footprint of 1 on both axes.
    float footprintY = source.height / (orientation.transpose ? w : h);
    // Takes about one sample per source pixel covered: a footprint of 2.5 gives 3, and enlarging
    // gives 1. The small subtraction keeps a rounded 2.00001 from costing a third sample.
    int samplesX = std::max(1, static_cast<int>(std::ceil(footprintX - 1e-4f)));
    int samplesY = std::max(1, static_cast<int>(std::ceil(footprintY - 1e-4f)));
    float weight = 1.0f / static_cast<float>(samplesX * samplesY);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
        {
            float s = (static_cast<float>(column) + 0.5f) / w;
            // Row 0 is the top while t grows upwards, so with height 4 the first row's centre is
            // at t = 0.875.
            float t = 1.0f - (static_cast<float>(row) + 0.5f) / h;
            float a = orientation.transpose ? t : s, b = orientation.transpose ? s : t;
            if (orientation.flipU)
                a = 1 - a;
            if (orientation.flipV)
                b = 1 - b;
            float x = source.x + a * source.width, y = source.y + b * source.height;
            Premultiplied sum;
            // Spreads the samples evenly around the centre: a footprint of 2 with two samples
            // reads at -0.5 and +0.5.
            for (int j = 0; j < samplesY; ++j)
                for (int i = 0; i < samplesX; ++i)
                    sampler.Sample(
                        x + ((static_cast<float>(i) + 0.5f) / static_cast<float>(samplesX) - 0.5f) *
                                footprintX,
                        y + ((static_cast<float>(j) + 0.5f) / static_cast<float>(samplesY) - 0.5f) *
                                footprintY,
                        weight, sum);
            pixels[static_cast<std::size_t>(row) * width + column] = ToArgb(Unpremultiply(sum, tint));
        }
    return pixels;
}

SDL_Texture* TextureVariants::Get(const Texture& texture, const Rect& source, TextureOrientation orientation,
                                  int width, int height, const Color& tint, Color& modulation)
{
    Key key{&texture, source.x, source.y, source.width, source.height, TurnOf(orientation), width, height};
    auto found = m_entries.find(key);
    // The key holds just the texture's address, which a later texture may reuse; comparing the
    // life record tells the two apart, and the version catches changed pixels.
    if (found != m_entries.end() &&
        (found->second.life.lock() != texture.Life() || found->second.version != texture.Version()))
    {
        Drop(found);
        found = m_entries.end();
    }
    if (found == m_entries.end())
    {
        Entry made;
        made.life = texture.Life();
        made.version = texture.Version();
        found = m_entries.emplace(key, std::move(made)).first;
    }
    Entry& entry = found->second;
    entry.lastUsed = m_frame;
    modulation = Color::White();
    Color32 wanted(tint);
    if (entry.tinted && entry.tint == wanted)
        return entry.tinted;
    SDL_Texture* drawn = nullptr;
    // A tint that differs from the one made in less than RETINT_FRAMES ago is applied while
    // drawing, over the plain copy. After a copy tinted at frame 100, a new tint at 110 uses the
    // plain copy, and one at 130 is made in again. A first request has no tinted copy and goes
    // straight to the other branch.
    if (entry.tinted && m_frame - entry.tintedAt < RETINT_FRAMES)
    {
        if (!entry.plain)
            entry.plain = Make(key, texture, Color::White());
        modulation = tint;
        drawn = entry.plain;
    }
    else
    {
        SDL_DestroyTexture(entry.tinted);
        entry.tinted = Make(key, texture, tint);
        entry.tint = wanted;
        entry.tintedAt = m_frame;
        drawn = entry.tinted;
    }
    // The entry's old share is taken out before the new one is added, so it counts once. A 100 x
    // 50 piece with both copies takes 40000 bytes.
    m_bytes -= entry.bytes;
    entry.bytes =
        static_cast<std::size_t>(width) * height * 4 * ((entry.tinted ? 1 : 0) + (entry.plain ? 1 : 0));
    m_bytes += entry.bytes;
    // This entry was marked as used in the current frame above, so the budget pass cannot destroy
    // the texture about to be returned.
    KeepWithinBudget();
    return drawn;
}

SDL_Texture* TextureVariants::Make(const Key& key, const Texture& texture, const Color& tint)
{
    auto [owner, x, y, w, h, turn, width, height] = key;
    (void)owner;
    SDL_Texture* made =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // A null result stays in the entry as a missing copy that counts no bytes, so the next request
    // tries again.
    if (!made)
        return nullptr;
    std::vector<std::uint32_t> pixels =
        Resample(texture, Rect(x, y, w, h), OrientationOf(turn), width, height, tint);
    SDL_UpdateTexture(made, nullptr, pixels.data(), width * 4);
    // Resample returns colours not multiplied by alpha, which is what this blend mode expects.
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

void TextureVariants::BeginFrame()
{
    ++m_frame;
    for (auto entry = m_entries.begin(); entry != m_entries.end();)
    {
        std::shared_ptr<Detail::ObjectLife> life = entry->second.life.lock();
        bool gone = !life || !life->object;
        // Erasing invalidates the erased iterator alone, so the next one is taken before Drop.
        auto next = std::next(entry);
        // A copy last drawn in frame 10 survives frame 130 and goes in frame 131.
        if (gone || m_frame - entry->second.lastUsed > IDLE_FRAMES)
            Drop(entry);
        entry = next;
    }
}

// The entry's size is read before the erase, and the iterator is unusable afterwards.
void TextureVariants::Drop(std::map<Key, Entry>::iterator entry)
{
    SDL_DestroyTexture(entry->second.tinted);
    SDL_DestroyTexture(entry->second.plain);
    m_bytes -= entry->second.bytes;
    m_entries.erase(entry);
}

void TextureVariants::KeepWithinBudget()
{
    // Copies drawn in this frame stay: they are still being drawn.
    while (m_bytes > BUDGET_BYTES)
    {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                       [](const auto& a, const auto& b)
                                       { return a.second.lastUsed < b.second.lastUsed; });
        // If even the least recently used entry belongs to this frame, so do all others, and the
        // total may stay above the budget until a later call.
        if (oldest == m_entries.end() || oldest->second.lastUsed == m_frame)
            return;
        Drop(oldest);
    }
}

} // namespace Engine
