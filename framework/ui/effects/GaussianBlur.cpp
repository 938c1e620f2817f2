#include "framework/ui/effects/GaussianBlur.h"

#include "engine/diagnostics/Log.h"
#include "engine/rendering/Texture.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Zemu
{

namespace
{
/// Columns the vertical pass sums side by side.
constexpr int COLUMN_BLOCK = 256;
/// The bytes of one band of a channel that should stay in a core's own cache while its passes run.
constexpr std::size_t BAND_BYTES = std::size_t{512} << 10;
/// Bands are never made shorter than this: fewer rows would mostly be spent on the rows around them.
constexpr int MIN_BAND_ROWS = 32;
/// Where each channel goes in a pixel, in the order red, green, blue, alpha.
constexpr std::array<std::uint8_t Engine::Color32::*, 4> CHANNEL_BYTES = {
    &Engine::Color32::r, &Engine::Color32::g, &Engine::Color32::b, &Engine::Color32::a};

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

/// The widest box radius whose window sums stay below 2^16 (255 x 257 < 65536): for those, prefix sums
/// taken modulo 2^16 still give every window exactly, at twice the values per vector.
constexpr int MAX_RADIUS_16_BITS = 128;

/// out[i] = start + in[0] + ... + in[i] modulo 2^16, for count values.
BLUR_LOOP void PrefixSums16(const std::uint8_t* __restrict in, int count, std::uint16_t start,
                            std::uint16_t* __restrict out)
{
    int i = 0;
#if defined(__SSE2__)
    // Sixteen values at a time: each half is summed in three shifted adds, then carries what came before.
    auto scan = [](__m128i x)
    {
        x = _mm_add_epi16(x, _mm_slli_si128(x, 2));
        x = _mm_add_epi16(x, _mm_slli_si128(x, 4));
        return _mm_add_epi16(x, _mm_slli_si128(x, 8));
    };
    auto lastOf = [](__m128i x)
    {
        __m128i high = _mm_shufflehi_epi16(x, 0xFF);
        return _mm_unpackhi_epi64(high, high);
    };
    const __m128i zero = _mm_setzero_si128();
    __m128i carry = _mm_set1_epi16(static_cast<short>(start));
    for (; i + 16 <= count; i += 16)
    {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        __m128i low = _mm_add_epi16(scan(_mm_unpacklo_epi8(bytes, zero)), carry);
        __m128i high = _mm_add_epi16(scan(_mm_unpackhi_epi8(bytes, zero)), lastOf(low));
        carry = lastOf(high);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), high);
    }
    if (i > 0)
        start = out[i - 1];
#endif
    for (; i < count; ++i)
        out[i] = start = static_cast<std::uint16_t>(start + in[i]);
}

/// prefix[t] is the sum of the row's first t values counted from r places before it, the first value
/// standing for those places (and the last for the places after the row); modulo 2^16 for 16-bit sums.
template <class Sum>
void RowPrefixSums(const std::uint8_t* in, int w, int r, Sum* prefix)
{
    Sum sum = 0;
    int t = 0;
    prefix[t++] = 0;
    for (int i = 0; i < r; ++i)
        prefix[t++] = sum = static_cast<Sum>(sum + in[0]);
    if constexpr (std::is_same_v<Sum, std::uint16_t>)
    {
        PrefixSums16(in, w, sum, prefix + t);
        t += w;
        sum = prefix[t - 1];
    }
    else
    {
        for (int i = 0; i < w; ++i)
            prefix[t++] = sum += in[i];
    }
    for (int i = 0; i < r; ++i)
        prefix[t++] = sum = static_cast<Sum>(sum + in[w - 1]);
}

/// Each output j averages the 2r + 1 values from prefix[j] to prefix[j + 2r + 1].
template <class Sum>
inline void SlideWindow(const Sum* __restrict prefix, int r, std::uint8_t* __restrict out, int w,
                        float factor)
{
    const Sum* __restrict ahead = prefix + 2 * r + 1;
    for (int j = 0; j < w; ++j)
        out[j] = Average(static_cast<Sum>(ahead[j] - prefix[j]), factor);
}

BLUR_LOOP void SlideWindow16(const std::uint16_t* prefix, int r, std::uint8_t* out, int w, float factor)
{
    SlideWindow(prefix, r, out, w, factor);
}

BLUR_LOOP void SlideWindow32(const int* prefix, int r, std::uint8_t* out, int w, float factor)
{
    SlideWindow(prefix, r, out, w, factor);
}

/// The horizontal pass over h rows with sums of type Sum, each row written over by its own averages.
template <class Sum, class Slide>
void SlideRows(std::uint8_t* values, int w, int h, int r, std::vector<Sum>& prefix, const Slide& slide)
{
    float factor = 1.0f / static_cast<float>(r + r + 1);
    prefix.resize(static_cast<std::size_t>(w) + 2 * r + 1);
    for (int y = 0; y < h; ++y)
    {
        std::uint8_t* row = values + static_cast<std::size_t>(y) * w;
        RowPrefixSums(row, w, r, prefix.data());
        slide(prefix.data(), r, row, w, factor);
    }
}

/// Writes a row of one channel's values into the byte of that channel in each pixel.
void StoreChannel(const std::uint8_t* __restrict values, int w, std::uint8_t Engine::Color32::*byte,
                  Engine::Color32* __restrict pixels)
{
    for (int x = 0; x < w; ++x)
        pixels[x].*byte = values[x];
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

struct GaussianBlur::Band
{
    std::vector<std::uint8_t> rows;
    std::vector<std::uint16_t> prefix16;
    std::vector<int> prefix32;
    std::vector<std::uint8_t> ring;
};

std::unique_ptr<Engine::Texture> GaussianBlur::Process(int radial, bool generateMipmaps)
{
    (void)generateMipmaps;
    if (IsEmpty())
        return nullptr;
    std::unique_ptr<Engine::Texture> texture = NewTexture();
    Engine::Color32* pixels = texture->EditPixels().data();
    const Channel* channels[] = {&m_red, &m_green, &m_blue, &m_alpha};
    int w = m_width;
    BlurBands(BoxRadii(radial), channels,
              [pixels, w](int channel, int y, const std::uint8_t* values)
              { StoreChannel(values, w, CHANNEL_BYTES[channel], pixels + static_cast<std::size_t>(y) * w); });
    texture->Apply();
    return texture;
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
    std::unique_ptr<Engine::Texture> texture = NewTexture();
    Engine::Color32* pixels = texture->EditPixels().data();
    const Channel* channels[] = {&m_alpha};
    int w = m_width;
    BlurBands(BoxRadii(radial), channels,
              [=](int, int y, const std::uint8_t* values)
              {
                  Engine::Color32* row = pixels + static_cast<std::size_t>(y) * w;
                  for (int x = 0; x < w; ++x)
                      row[x] = Engine::Color32(red, green, blue, ClampToByte(opacity * values[x]));
              });
    texture->Apply();
    return texture;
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
                                Channels row{m_red.data() + start, m_green.data() + start,
                                             m_blue.data() + start, m_alpha.data() + start};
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

GaussianBlur::Radii GaussianBlur::BoxRadii(int sigma) const
{
    std::vector<int> sizes = BoxesForGauss(sigma, 3);
    return {ClampRadius((sizes[0] - 1) / 2), ClampRadius((sizes[1] - 1) / 2),
            ClampRadius((sizes[2] - 1) / 2)};
}

int GaussianBlur::BandRows(int reach) const
{
    int forWorkers = (m_height + Workers() - 1) / Workers();
    int forCache = std::max(1, static_cast<int>(BAND_BYTES / static_cast<std::size_t>(m_width)));
    return std::min(std::max({std::min(forWorkers, forCache), 4 * reach, MIN_BAND_ROWS}), m_height);
}

template <class Store>
void GaussianBlur::BlurBands(const Radii& radii, std::span<const Channel* const> channels,
                             const Store& store) const
{
    // The boxes reach at most `reach` rows beyond a band, and every pass is exact in whole numbers, so a
    // band blurred with that many rows around it holds the same bytes as the whole image blurred at once.
    int w = m_width;
    int reach = radii[0] + radii[1] + radii[2];
    int rowsPerBand = BandRows(reach);
    int bands = (m_height + rowsPerBand - 1) / rowsPerBand;
    int count = static_cast<int>(channels.size());
    tbb::enumerable_thread_specific<Band> rooms;
    tbb::task_arena arena(Workers());
    arena.execute(
        [&]
        {
            // Neighbouring tasks are the channels of one band, so a worker fills whole pixels at a time.
            ParallelFor(
                bands * count,
                [&](int firstTask, int lastTask)
                {
                    Band& band = rooms.local();
                    for (int task = firstTask; task < lastTask; ++task)
                    {
                        int channel = task % count;
                        int first = task / count * rowsPerBand;
                        int last = std::min(m_height, first + rowsPerBand);
                        int top = std::max(0, first - reach), bottom = std::min(m_height, last + reach);
                        const std::uint8_t* source = channels[channel]->data();
                        band.rows.assign(source + static_cast<std::size_t>(top) * w,
                                         source + static_cast<std::size_t>(bottom) * w);
                        GaussBlur4(band.rows.data(), w, bottom - top, first - top, last - top, radii, band);
                        for (int y = first; y < last; ++y)
                            store(channel, y, band.rows.data() + static_cast<std::size_t>(y - top) * w);
                    }
                });
        });
}

void GaussianBlur::GaussBlur4(std::uint8_t* values, int w, int h, int from, int to, const Radii& radii,
                              Band& band)
{
    int reach = radii[0] + radii[1] + radii[2];
    for (int r : radii)
    {
        int inFrom = std::max(0, from - reach), inTo = std::min(h, to + reach);
        reach -= r;
        int outFrom = std::max(0, from - reach), outTo = std::min(h, to + reach);
        BoxBlur4(values + static_cast<std::size_t>(inFrom) * w, w, inTo - inFrom, outFrom - inFrom,
                 outTo - inFrom, r, band);
    }
}

void GaussianBlur::BoxBlur4(std::uint8_t* values, int w, int h, int from, int to, int r, Band& band)
{
    if (r == 0)
        return;
    BoxBlurH4(values, w, h, r, band);
    BoxBlurT4(values, w, h, from, to, r, band);
}

void GaussianBlur::BoxBlurH4(std::uint8_t* values, int w, int h, int r, Band& band)
{
    // The running sum of a row equals the sum of each output's window with the row's first and last
    // values repeated beyond its ends; taken as differences of prefix sums, the outputs no longer wait
    // on each other, and the row can be written over once its sums are made.
    if (r <= MAX_RADIUS_16_BITS)
        SlideRows(values, w, h, r, band.prefix16, SlideWindow16);
    else
        SlideRows(values, w, h, r, band.prefix32, SlideWindow32);
}

void GaussianBlur::BoxBlurT4(std::uint8_t* values, int w, int h, int from, int to, int r, Band& band)
{
    // Blocks of columns walk down the rows side by side. A row is written over as soon as its outputs are
    // made, so its values are kept first in a ring of the last r + 2 rows, for when they leave the box;
    // rows before `from` are never written and leave the box from where they are.
    float factor = 1.0f / static_cast<float>(r + r + 1);
    int ringRows = r + 2;
    band.ring.resize(static_cast<std::size_t>(ringRows) * COLUMN_BLOCK);
    std::uint8_t first[COLUMN_BLOCK], last[COLUMN_BLOCK];
    int sums[COLUMN_BLOCK];
    for (int x0 = 0; x0 < w; x0 += COLUMN_BLOCK)
    {
        int n = std::min(COLUMN_BLOCK, w - x0);
        auto row = [&](int y) { return values + static_cast<std::size_t>(y) * w + x0; };
        auto kept = [&](int y)
        { return band.ring.data() + static_cast<std::size_t>(y % ringRows) * COLUMN_BLOCK; };
        std::copy_n(row(0), n, first);
        std::copy_n(row(h - 1), n, last);
        std::fill_n(sums, n, 0);
        for (int y = from - r - 1; y < from + r; ++y)
        {
            const std::uint8_t* summed = y < 0 ? first : (y < h ? row(y) : last);
            for (int k = 0; k < n; ++k)
                sums[k] += summed[k];
        }
        for (int y = from; y < to; ++y)
        {
            std::copy_n(row(y), n, kept(y));
            int entering = y + r, leaving = y - r - 1;
            const std::uint8_t* enteringValues = entering < h ? row(entering) : last;
            const std::uint8_t* leavingValues =
                leaving < 0 ? first : (leaving < from ? row(leaving) : kept(leaving));
            SlideColumns(enteringValues, leavingValues, sums, row(y), n, factor);
        }
    }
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
    return Channel(PixelCount());
}

std::unique_ptr<Engine::Texture> GaussianBlur::NewTexture() const
{
    return Engine::Texture::ForOverwrite(m_name + " (Blurred)", m_width, m_height);
}

template <class Body>
void GaussianBlur::ParallelFor(int count, const Body& body) const
{
    tbb::parallel_for(tbb::blocked_range<int>(0, count),
                      [&](const tbb::blocked_range<int>& range) { body(range.begin(), range.end()); });
}

} // namespace Zemu
