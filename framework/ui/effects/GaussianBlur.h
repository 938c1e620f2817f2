#pragma once

#include "engine/base/LargeBlockAllocator.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine
{
class Texture;
}

namespace Zemu
{

/// Blurs a readable texture on the processor, optionally inside a transparent mid-grey border, and makes a
/// new texture of the result. A Gaussian is approximated by three box blurs with running sums, so the cost
/// per pixel does not grow with the radius; bands of rows and the channels spread over at most 16 workers,
/// and every worker count gives the same bytes. The channels keep the padded source through a run.
class GaussianBlur
{
public:
    static constexpr int MAX_WORKERS = 16;
    /// The colour of the added border: mid grey, fully transparent.
    static constexpr Engine::Color32 BORDER_COLOR{128, 128, 128, 0};

    /// Takes the texture's pixels with border pixels added on every side. A missing texture leaves the
    /// object empty; an unreadable one logs an error and does the same.
    GaussianBlur(const Engine::Texture* texture, int border);

    /// All four channels blurred with standard deviation radial; null when the object is empty.
    std::unique_ptr<Engine::Texture> Process(int radial, bool generateMipmaps);
    /// Only the alpha blurred, scaled by the colour's alpha; every pixel takes the colour's red, green and
    /// blue (channels 0..1). Null when the object is empty.
    std::unique_ptr<Engine::Texture> Process(int radial, const Engine::Color& replacementColor,
                                             bool generateMipmaps);

    // Size and workers
    /// The texture's size plus twice the border; 0 when empty.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }
    std::size_t PixelCount() const { return static_cast<std::size_t>(m_width) * m_height; }
    /// Workers per parallel loop, clamped to 1..MAX_WORKERS.
    void SetMaxWorkers(int workers);

    /// The sizes of n boxes whose passes approximate a Gaussian of sigma (odd sizes, smaller ones first).
    static std::vector<int> BoxesForGauss(double sigma, int n);

private:
    /// One value 0..255 per pixel of the padded image, row by row from the bottom.
    using Channel = std::vector<std::uint8_t, Engine::LargeBlockAllocator<std::uint8_t>>;
    /// The radii of the three boxes, each clamped to what the image's sides allow.
    using Radii = std::array<int, 3>;
    /// A worker's room: one band of a channel with the rows its boxes reach, and the sums of its passes.
    struct Band;

    void ReadPixels(const Engine::Texture& texture, int border);
    Radii BoxRadii(int sigma) const;
    /// Rows per band: enough bands for the workers, few enough rows for a core's cache, and enough that
    /// the rows a band blurs only for its reach stay a modest share.
    int BandRows(int reach) const;
    /// Blurs the channels band by band; a band reads the rows its three boxes reach beyond it, so every
    /// band gives the bytes of a blur of the whole image. Hands each finished row to
    /// store(channel index, row, values).
    template <class Store>
    void BlurBands(const Radii& radii, std::span<const Channel* const> channels, const Store& store) const;
    /// Three box blurs of a band of h rows of w values, in place, for the rows [from, to): each box blurs
    /// only the rows that the boxes after it still reach from there.
    static void GaussBlur4(std::uint8_t* values, int w, int h, int from, int to, const Radii& radii,
                           Band& band);
    /// One box blur of radius r of h rows, in place: a horizontal pass over all of them, then a vertical
    /// pass that writes the rows [from, to).
    static void BoxBlur4(std::uint8_t* values, int w, int h, int from, int to, int r, Band& band);
    static void BoxBlurH4(std::uint8_t* values, int w, int h, int r, Band& band);
    static void BoxBlurT4(std::uint8_t* values, int w, int h, int from, int to, int r, Band& band);
    /// The workers of an arena: at most the configured ones, and no more than the machine runs at once.
    int Workers() const;
    /// The largest box radius the image's sides allow.
    int ClampRadius(int r) const;
    /// A channel's room, left unwritten: the parallel split touches it first.
    Channel NewChannel() const;
    /// A texture of the padded size, left unwritten for the bands to fill.
    std::unique_ptr<Engine::Texture> NewTexture() const;
    /// Runs body(first, last) over parts of 0..count on the workers.
    template <class Body>
    void ParallelFor(int count, const Body& body) const;

    Channel m_alpha;
    Channel m_red;
    Channel m_green;
    Channel m_blue;
    int m_width = 0;
    int m_height = 0;
    bool m_hasAlpha = true;
    int m_maxWorkers = MAX_WORKERS;
    std::string m_name;
};

} // namespace Zemu
