#include "framework/ui/effects/GaussianBlur.h"

#include "engine/diagnostics/Log.h"
#include "engine/rendering/Texture.h"

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>

namespace Zemu
{

namespace
{
/// Columns a worker of the vertical pass sums side by side.
constexpr int COLUMN_BLOCK = 256;

/// Rounds a box sum over size values to the nearest whole value; factor is 1 / size. Sizes are odd, so
/// a sum never lies exactly halfway between two whole values (it stays at least 1 / (2 size) away), and
/// rounding half up equals rounding half to even. In single precision the product is off by less than
/// 0.0001, which keeps that margin for boxes up to thousands of pixels wide.
inline std::uint8_t Average(int sum, float factor)
{
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<float>(sum) * factor + 0.5f));
}

/// The hot loops are built twice, for processors with AVX2 and for all others, and the loader picks one.
#if defined(__x86_64__) && defined(__GNUC__)
#define BLUR_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define BLUR_LOOP
#endif

/// One output row of a block of n columns: each sum takes the value entering its box and drops the one
/// leaving it.
BLUR_LOOP void SlideColumns(const std::uint8_t* __restrict entering, const std::uint8_t* __restrict leaving,
                            int* __restrict sums, std::uint8_t* __restrict out, int n, float factor)
{
    for (int k = 0; k < n; ++k)
    {
        sums[k] += entering[k] - leaving[k];
        out[k] = Average(sums[k], factor);
    }
}

/// One row in the four channel arrays.
struct Channels
{
    std::uint8_t* red;
    std::uint8_t* green;
    std::uint8_t* blue;
    std::uint8_t* alpha;

    Channels Offset(int x) const { return {red + x, green + x, blue + x, alpha + x}; }
};

BLUR_LOOP void SplitChannels(const Engine::Color32* __restrict pixels, int count, Channels row)
{
    std::uint8_t* __restrict red = row.red;
    std::uint8_t* __restrict green = row.green;
    std::uint8_t* __restrict blue = row.blue;
    std::uint8_t* __restrict alpha = row.alpha;
    for (int i = 0; i < count; ++i)
    {
        red[i] = pixels[i].r;
        green[i] = pixels[i].g;
        blue[i] = pixels[i].b;
        alpha[i] = pixels[i].a;
    }
}

void FillChannels(const Channels& row, int from, int to, Engine::Color32 colour)
{
    std::fill(row.red + from, row.red + to, colour.r);
    std::fill(row.green + from, row.green + to, colour.g);
    std::fill(row.blue + from, row.blue + to, colour.b);
    std::fill(row.alpha + from, row.alpha + to, colour.a);
}

/// prefix[t] is the sum of the row's first t values counted from r places before it, the first value
/// standing for those places (and the last for the places after the row).
inline void RowPrefixSums(const std::uint8_t* in, int w, int r, int* prefix)
{
    int sum = 0, t = 0;
    prefix[t++] = 0;
    for (int i = 0; i < r; ++i)
        prefix[t++] = sum += in[0];
    for (int i = 0; i < w; ++i)
        prefix[t++] = sum += in[i];
    for (int i = 0; i < r; ++i)
        prefix[t++] = sum += in[w - 1];
}

/// Each output j averages the 2r + 1 values from prefix[j] to prefix[j + 2r + 1].
BLUR_LOOP void SlideWindow(const int* __restrict prefix, int r, std::uint8_t* __restrict out, int w,
                           float factor)
{
    const int* __restrict ahead = prefix + 2 * r + 1;
    for (int j = 0; j < w; ++j)
        out[j] = Average(ahead[j] - prefix[j], factor);
}

inline std::uint8_t ClampToByte(double value)
{
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(value), 0.0, 255.0));
}
} // namespace

GaussianBlur::GaussianBlur(const Engine::Texture* texture, int border)
{
    if (!texture)
        return;
    if (!texture->IsReadable())
    {
        Engine::Log::Error("Can't blur unreadable texture!");
        return;
    }
    m_name = texture->Name();
    ReadPixels(*texture, std::max(border, 0));
}

void GaussianBlur::SetMaxWorkers(int workers)
{
    m_maxWorkers = std::clamp(workers, 1, MAX_WORKERS);
}

std::unique_ptr<Engine::Texture> GaussianBlur::Process(int radial, bool generateMipmaps)
{
    (void)generateMipmaps;
    if (IsEmpty())
        return nullptr;
    return Run(
        [&]
        {
            tbb::parallel_invoke([&] { GaussBlur4(m_alpha, radial); }, [&] { GaussBlur4(m_red, radial); },
                                 [&] { GaussBlur4(m_green, radial); }, [&] { GaussBlur4(m_blue, radial); });
        },
        [&](std::size_t i) { return Engine::Color32(m_red[i], m_green[i], m_blue[i], m_alpha[i]); });
}

std::unique_ptr<Engine::Texture> GaussianBlur::Process(int radial, const Engine::Color& replacementColor,
                                                       bool generateMipmaps)
{
    (void)generateMipmaps;
    if (IsEmpty())
        return nullptr;
    std::uint8_t red = ClampToByte(replacementColor.r * 255.0);
    std::uint8_t green = ClampToByte(replacementColor.g * 255.0);
    std::uint8_t blue = ClampToByte(replacementColor.b * 255.0);
    double opacity = replacementColor.a;
    return Run([&] { GaussBlur4(m_alpha, radial); }, [&](std::size_t i)
               { return Engine::Color32(red, green, blue, ClampToByte(opacity * m_alpha[i])); });
}

std::vector<int> GaussianBlur::BoxesForGauss(double sigma, int n)
{
    long long twelveSigmaSquared = static_cast<long long>(12 * sigma * sigma);
    double ideal = std::sqrt(static_cast<double>(twelveSigmaSquared / n) + 1);
    int wl = static_cast<int>(std::floor(ideal));
    if (wl % 2 == 0)
        --wl;
    int wu = wl + 2;
    double mIdeal = (12 * sigma * sigma - n * wl * wl - 4.0 * n * wl - 3.0 * n) / (-4.0 * wl - 4);
    int m = static_cast<int>(std::nearbyint(mIdeal));
    std::vector<int> sizes;
    for (int i = 0; i < n; ++i)
        sizes.push_back(i < m ? wl : wu);
    return sizes;
}

void GaussianBlur::ReadPixels(const Engine::Texture& texture, int border)
{
    m_width = texture.Width() + 2 * border;
    m_height = texture.Height() + 2 * border;
    m_alpha = NewChannel();
    m_red = NewChannel();
    m_green = NewChannel();
    m_blue = NewChannel();
    const Engine::Color32* source = texture.Pixels().data();
    int sourceWidth = texture.Width();
    int sourceHeight = texture.Height();
    tbb::task_arena arena(Workers());
    arena.execute(
        [&]
        {
            ParallelFor(m_height,
                        [&](int firstRow, int lastRow)
                        {
                            for (int y = firstRow; y < lastRow; ++y)
                            {
                                std::size_t start = static_cast<std::size_t>(y) * m_width;
                                Channels row{m_red.get() + start, m_green.get() + start, m_blue.get() + start,
                                             m_alpha.get() + start};
                                int sy = y - border;
                                if (sy < 0 || sy >= sourceHeight)
                                {
                                    FillChannels(row, 0, m_width, BORDER_COLOR);
                                    continue;
                                }
                                FillChannels(row, 0, border, BORDER_COLOR);
                                SplitChannels(source + static_cast<std::size_t>(sy) * sourceWidth,
                                              sourceWidth, row.Offset(border));
                                FillChannels(row, border + sourceWidth, m_width, BORDER_COLOR);
                            }
                        });
        });
}

void GaussianBlur::GaussBlur4(Channel& channel, int r) const
{
    for (int size : BoxesForGauss(r, 3))
        BoxBlur4(channel, (size - 1) / 2);
}

void GaussianBlur::BoxBlur4(Channel& channel, int r) const
{
    r = ClampRadius(r);
    if (r == 0)
        return;
    BoxBlurH4(channel, r);
    BoxBlurT4(channel, r);
}

void GaussianBlur::BoxBlurH4(Channel& channel, int r) const
{
    // The running sum of a row equals the sum of each output's window with the row's first and last
    // values repeated beyond its ends; taken as differences of prefix sums, the outputs no longer wait
    // on each other, and the row can be written over once its sums are made.
    int w = m_width;
    float factor = 1.0f / static_cast<float>(r + r + 1);
    ParallelFor(m_height,
                [&](int firstRow, int lastRow)
                {
                    std::vector<int> prefix(static_cast<std::size_t>(w) + 2 * r + 1);
                    for (int row = firstRow; row < lastRow; ++row)
                    {
                        std::uint8_t* values = channel.get() + static_cast<std::size_t>(row) * w;
                        RowPrefixSums(values, w, r, prefix.data());
                        SlideWindow(prefix.data(), r, values, w, factor);
                    }
                });
}

void GaussianBlur::BoxBlurT4(Channel& channel, int r) const
{
    // Blocks of columns walk down the rows side by side. A row is written over as soon as its outputs are
    // made, so its values are kept first in a ring of the last r + 2 rows, for when they leave the box.
    int w = m_width, h = m_height;
    float factor = 1.0f / static_cast<float>(r + r + 1);
    int blocks = (w + COLUMN_BLOCK - 1) / COLUMN_BLOCK;
    int ringRows = r + 2;
    ParallelFor(blocks,
                [&](int firstBlock, int lastBlock)
                {
                    std::uint8_t first[COLUMN_BLOCK], last[COLUMN_BLOCK];
                    int sums[COLUMN_BLOCK];
                    std::vector<std::uint8_t> ring(static_cast<std::size_t>(ringRows) * COLUMN_BLOCK);
                    for (int block = firstBlock; block < lastBlock; ++block)
                    {
                        int x0 = block * COLUMN_BLOCK;
                        int n = std::min(COLUMN_BLOCK, w - x0);
                        auto row = [&](int y)
                        { return channel.get() + static_cast<std::size_t>(y) * w + x0; };
                        auto kept = [&](int y)
                        { return ring.data() + static_cast<std::size_t>(y % ringRows) * COLUMN_BLOCK; };
                        for (int k = 0; k < n; ++k)
                        {
                            first[k] = row(0)[k];
                            last[k] = row(h - 1)[k];
                            sums[k] = (r + 1) * first[k];
                        }
                        for (int y = 0; y < r; ++y)
                            for (int k = 0; k < n; ++k)
                                sums[k] += row(y)[k];
                        for (int y = 0; y < h; ++y)
                        {
                            std::copy_n(row(y), n, kept(y));
                            bool entersFromTheImage = y + r < h, leavesIntoTheImage = y - r - 1 >= 0;
                            if (leavesIntoTheImage && entersFromTheImage)
                                SlideColumns(row(y + r), kept(y - r - 1), sums, row(y), n, factor);
                            else if (leavesIntoTheImage)
                                SlideColumns(last, kept(y - r - 1), sums, row(y), n, factor);
                            else if (entersFromTheImage)
                                SlideColumns(row(y + r), first, sums, row(y), n, factor);
                            else
                                SlideColumns(last, first, sums, row(y), n, factor);
                        }
                    }
                });
}

int GaussianBlur::Workers() const
{
    return std::min(m_maxWorkers, tbb::info::default_concurrency());
}

int GaussianBlur::ClampRadius(int r) const
{
    return std::clamp(r, 0, (std::min(m_width, m_height) - 1) / 2);
}

GaussianBlur::Channel GaussianBlur::NewChannel() const
{
    return std::make_unique_for_overwrite<std::uint8_t[]>(PixelCount());
}

template <class Blur, class Pixel>
std::unique_ptr<Engine::Texture> GaussianBlur::Run(const Blur& blur, const Pixel& pixel) const
{
    // Making the texture clears all its pixels on one thread; that runs beside the blur.
    std::unique_ptr<Engine::Texture> texture;
    tbb::task_arena arena(Workers());
    arena.execute(
        [&]
        {
            tbb::parallel_invoke(
                [&]
                { texture = std::make_unique<Engine::Texture>(m_name + " (Blurred)", m_width, m_height); },
                blur);
            std::span<Engine::Color32> pixels = texture->EditPixels();
            ParallelFor(m_height,
                        [&](int firstRow, int lastRow)
                        {
                            std::size_t end = static_cast<std::size_t>(lastRow) * m_width;
                            for (std::size_t i = static_cast<std::size_t>(firstRow) * m_width; i < end; ++i)
                                pixels[i] = pixel(i);
                        });
        });
    texture->Apply();
    return texture;
}

template <class Body>
void GaussianBlur::ParallelFor(int count, const Body& body) const
{
    tbb::parallel_for(tbb::blocked_range<int>(0, count),
                      [&](const tbb::blocked_range<int>& range) { body(range.begin(), range.end()); });
}

} // namespace Zemu
