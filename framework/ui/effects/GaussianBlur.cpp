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
constexpr int COLUMN_BLOCK = 64;

/// Rounds a box sum over size values to the nearest whole value. Sizes are odd, so a sum never lies
/// exactly halfway between two whole values and rounding half up equals rounding half to even.
inline std::uint8_t Average(int sum, double factor)
{
    return static_cast<std::uint8_t>(static_cast<int>(sum * factor + 0.5));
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
    std::size_t count = m_alpha.size();
    Channel alpha(count), red(count), green(count), blue(count);
    tbb::task_arena arena(Workers());
    arena.execute(
        [&]
        {
            tbb::parallel_invoke(
                [&] { GaussBlur4(m_alpha, alpha, radial); }, [&] { GaussBlur4(m_red, red, radial); },
                [&] { GaussBlur4(m_green, green, radial); }, [&] { GaussBlur4(m_blue, blue, radial); });
        });
    std::vector<Engine::Color32> pixels(count);
    arena.execute(
        [&]
        {
            ParallelFor(static_cast<int>(count),
                        [&](int first, int last)
                        {
                            for (int i = first; i < last; ++i)
                                pixels[i] = Engine::Color32(red[i], green[i], blue[i], alpha[i]);
                        });
        });
    return MakeTexture(std::move(pixels));
}

std::unique_ptr<Engine::Texture> GaussianBlur::Process(int radial, const Engine::Color& replacementColor,
                                                       bool generateMipmaps)
{
    (void)generateMipmaps;
    if (IsEmpty())
        return nullptr;
    std::size_t count = m_alpha.size();
    Channel alpha(count);
    std::vector<Engine::Color32> pixels(count);
    std::uint8_t red = ClampToByte(replacementColor.r * 255.0);
    std::uint8_t green = ClampToByte(replacementColor.g * 255.0);
    std::uint8_t blue = ClampToByte(replacementColor.b * 255.0);
    double opacity = replacementColor.a;
    tbb::task_arena arena(Workers());
    arena.execute(
        [&]
        {
            GaussBlur4(m_alpha, alpha, radial);
            ParallelFor(static_cast<int>(count),
                        [&](int first, int last)
                        {
                            for (int i = first; i < last; ++i)
                                pixels[i] =
                                    Engine::Color32(red, green, blue, ClampToByte(opacity * alpha[i]));
                        });
        });
    return MakeTexture(std::move(pixels));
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
    std::size_t count = static_cast<std::size_t>(m_width) * m_height;
    m_alpha.resize(count);
    m_red.resize(count);
    m_green.resize(count);
    m_blue.resize(count);
    const std::vector<Engine::Color32>& source = texture.Pixels();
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
                                for (int x = 0; x < m_width; ++x)
                                {
                                    int sx = x - border, sy = y - border;
                                    bool inside = sx >= 0 && sy >= 0 && sx < sourceWidth && sy < sourceHeight;
                                    Engine::Color32 pixel =
                                        inside ? source[static_cast<std::size_t>(sy) * sourceWidth + sx]
                                               : BORDER_COLOR;
                                    std::size_t i = static_cast<std::size_t>(y) * m_width + x;
                                    m_alpha[i] = pixel.a;
                                    m_red[i] = pixel.r;
                                    m_green[i] = pixel.g;
                                    m_blue[i] = pixel.b;
                                }
                        });
        });
}

void GaussianBlur::GaussBlur4(Channel& source, Channel& dest, int r) const
{
    std::vector<int> boxes = BoxesForGauss(r, 3);
    BoxBlur4(source, dest, (boxes[0] - 1) / 2);
    BoxBlur4(dest, source, (boxes[1] - 1) / 2);
    BoxBlur4(source, dest, (boxes[2] - 1) / 2);
}

void GaussianBlur::BoxBlur4(Channel& source, Channel& dest, int r) const
{
    // The horizontal pass reads the source as it stands, the vertical one its result; swapping the two
    // leaves the blur in dest and the horizontal pass in source, without a copy.
    r = ClampRadius(r);
    BoxBlurH4(source, dest, r);
    BoxBlurT4(dest, source, r);
    std::swap(source, dest);
}

void GaussianBlur::BoxBlurH4(const Channel& source, Channel& dest, int r) const
{
    int w = m_width;
    double factor = 1.0 / (r + r + 1);
    ParallelFor(m_height,
                [&](int firstRow, int lastRow)
                {
                    for (int row = firstRow; row < lastRow; ++row)
                    {
                        const std::uint8_t* in = source.data() + static_cast<std::size_t>(row) * w;
                        std::uint8_t* out = dest.data() + static_cast<std::size_t>(row) * w;
                        int fv = in[0], lv = in[w - 1];
                        int val = (r + 1) * fv;
                        for (int j = 0; j < r; ++j)
                            val += in[j];
                        for (int j = 0; j <= r; ++j)
                        {
                            val += in[j + r] - fv;
                            out[j] = Average(val, factor);
                        }
                        for (int j = r + 1; j < w - r; ++j)
                        {
                            val += in[j + r] - in[j - r - 1];
                            out[j] = Average(val, factor);
                        }
                        for (int j = w - r; j < w; ++j)
                        {
                            val += lv - in[j - r - 1];
                            out[j] = Average(val, factor);
                        }
                    }
                });
}

void GaussianBlur::BoxBlurT4(const Channel& source, Channel& dest, int r) const
{
    int w = m_width, h = m_height;
    double factor = 1.0 / (r + r + 1);
    int blocks = (w + COLUMN_BLOCK - 1) / COLUMN_BLOCK;
    ParallelFor(
        blocks,
        [&](int firstBlock, int lastBlock)
        {
            int fv[COLUMN_BLOCK], lv[COLUMN_BLOCK], val[COLUMN_BLOCK];
            for (int block = firstBlock; block < lastBlock; ++block)
            {
                int x0 = block * COLUMN_BLOCK;
                int n = std::min(COLUMN_BLOCK, w - x0);
                auto in = [&](int row) { return source.data() + static_cast<std::size_t>(row) * w + x0; };
                auto out = [&](int row) { return dest.data() + static_cast<std::size_t>(row) * w + x0; };
                for (int k = 0; k < n; ++k)
                {
                    fv[k] = in(0)[k];
                    lv[k] = in(h - 1)[k];
                    val[k] = (r + 1) * fv[k];
                }
                for (int j = 0; j < r; ++j)
                    for (int k = 0; k < n; ++k)
                        val[k] += in(j)[k];
                for (int j = 0; j <= r; ++j)
                {
                    const std::uint8_t* add = in(j + r);
                    std::uint8_t* to = out(j);
                    for (int k = 0; k < n; ++k)
                    {
                        val[k] += add[k] - fv[k];
                        to[k] = Average(val[k], factor);
                    }
                }
                for (int j = r + 1; j < h - r; ++j)
                {
                    const std::uint8_t* add = in(j + r);
                    const std::uint8_t* sub = in(j - r - 1);
                    std::uint8_t* to = out(j);
                    for (int k = 0; k < n; ++k)
                    {
                        val[k] += add[k] - sub[k];
                        to[k] = Average(val[k], factor);
                    }
                }
                for (int j = h - r; j < h; ++j)
                {
                    const std::uint8_t* sub = in(j - r - 1);
                    std::uint8_t* to = out(j);
                    for (int k = 0; k < n; ++k)
                    {
                        val[k] += lv[k] - sub[k];
                        to[k] = Average(val[k], factor);
                    }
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

std::unique_ptr<Engine::Texture> GaussianBlur::MakeTexture(std::vector<Engine::Color32> pixels) const
{
    auto texture = std::make_unique<Engine::Texture>(m_name + " (Blurred)", m_width, m_height);
    texture->SetPixels(std::move(pixels));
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
