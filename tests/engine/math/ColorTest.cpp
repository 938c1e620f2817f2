/*
 * Pins down the arithmetic, interpolation and conversions of the float colour type and its byte
 * counterpart. Float colours may leave the 0 to 1 range, so clamping is expected only where a
 * value turns into bytes, where an interpolation factor is limited, or where HSV conversion is
 * told not to allow HDR. Conversion to bytes rounds while byte interpolation truncates, and the
 * expected values keep the two apart. Exact comparison is used where no rounding error is
 * expected, IsNear elsewhere.
 */
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace Engine
{
namespace
{

TEST(Color, DefaultIsTransparentBlackAndThreeChannelsAreOpaque)
{
    EXPECT_EQ(Color(), Color::Clear());
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    // This yellow has a green channel of about 0.92, not 1, so it is not interchangeable with
    // Color(1, 1, 0).
    EXPECT_EQ(Color::Yellow(), Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    EXPECT_EQ(Color::Grey(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST(Color, ArithmeticGrayscaleAndChannels)
{
    Color a(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_THAT(a * Color(0.5f, 0.5f, 2.0f, 1.0f), IsNear(Color(0.1f, 0.2f, 1.2f, 0.8f)));
    // Sums are not clamped: blue gives 0.6 + 0.6 - 0.1 = 1.1 and alpha 0.8 + 0.8 - 0.1 = 1.5.
    EXPECT_THAT(a + a - Color(0.1f, 0.1f, 0.1f, 0.1f), IsNear(Color(0.3f, 0.7f, 1.1f, 1.5f)));
    EXPECT_THAT(a / 2.0f, IsNear(Color(0.1f, 0.2f, 0.3f, 0.4f)));
    // The weights are 0.299, 0.587 and 0.114, so green adds 0.5 * 0.587 = 0.2935 and blue 0.25 *
    // 0.114 = 0.0285.
    EXPECT_THAT(Color(1.0f, 0.5f, 0.25f).Grayscale(), IsNear(0.299f + 0.2935f + 0.0285f));
    // Alpha is the largest number here at 5, yet it must not count.
    EXPECT_EQ(Color(0.3f, 0.9f, 0.1f, 5.0f).MaxColorComponent(), 0.9f);
    EXPECT_EQ(a[3], 0.8f);
    EXPECT_THROW(a[4], std::out_of_range);
    EXPECT_EQ(Color(static_cast<Vector4>(a)), a);
    EXPECT_THAT(Color::Lerp(Color::Black(), Color::White(), 2.0f), IsNear(Color::White()));
    EXPECT_THAT(Color::LerpUnclamped(Color::Black(), Color::Gray(), 3.0f),
                IsNear(Color(1.5f, 1.5f, 1.5f, 1.0f)));
}

TEST(Color32, FromColorClampsScalesAndRounds)
{
    struct Case
    {
        float channel;
        int expected;
    };
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Each channel is clamped, multiplied by 255 and rounded: 0.25 gives 63.75 and so 64, 0.998
    // gives 254.49 and so 254, 0.003 gives 0.765 and so 1. NaN has to land on 0.
    const Case cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {-0.5f, 0},
        {2.0f, 255},
        {0.5f, 128},
        {0.25f, 64},
        {0.998f, 254},
        {0.001f, 0},
        {0.003f, 1},
        {kNaN, 0},
        {Mathf::Infinity, 255},
    };
    for (const Case& c : cases)
    {
        Color32 converted = Color(c.channel, c.channel, c.channel, c.channel);
        EXPECT_EQ(converted, Color32(c.expected, c.expected, c.expected, c.expected)) << c.channel;
    }
    Color32 mixed = Color(1.0f, 0.0f, 0.5f, 0.2f);
    EXPECT_EQ(mixed, Color32(255, 0, 128, 51));
}

TEST(Color32, ToColorDividesBy255)
{
    Color color = Color32(255, 0, 51, 128);
    EXPECT_THAT(color, IsNear(Color(1.0f, 0.0f, 0.2f, 128.0f / 255.0f), 1e-6f));
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and never end the
    // loop. Every byte value must survive the trip through float.
    for (int value = 0; value < 256; ++value)
    {
        auto channel = static_cast<std::uint8_t>(value);
        Color32 original(channel, channel, channel, channel);
        EXPECT_EQ(Color32(Color(original)), original) << value;
    }
}

TEST(Color32, LerpTruncatesTowardZeroAndClampsOverflow)
{
    Color32 from(0, 100, 255, 10);
    Color32 to(255, 0, 0, 20);
    // Halfway from 0 to 255 is 127.5, which truncates to 127, while the Color conversion above
    // rounds the same 127.5 to 128.
    EXPECT_EQ(Color32::Lerp(from, to, 0.5f), Color32(127, 50, 127, 15));
    // The channels reach 254.745, 0.1, 0.255 and 19.99 before their fractions are dropped.
    EXPECT_EQ(Color32::Lerp(from, to, 0.999f), Color32(254, 0, 0, 19));
    EXPECT_EQ(Color32::Lerp(from, to, 7.0f), to);
    // Extrapolated channels saturate instead of wrapping: 510 becomes 255, and 100 - 200 = -100
    // becomes 0.
    EXPECT_EQ(Color32::LerpUnclamped(from, to, 2.0f), Color32(255, 0, 0, 30));
    EXPECT_EQ(Color32::LerpUnclamped(from, to, -1.0f), Color32(0, 200, 255, 0));
    EXPECT_EQ(Color32::LerpUnclamped(from, to, std::numeric_limits<float>::quiet_NaN()), Color32(0, 0, 0, 0));
}

TEST(Color, HsvRoundTrips)
{
    struct Case
    {
        Color rgb;
        float hue;
        float saturation;
        float value;
    };
    // Hue is a fraction of a full turn. For (0.3, 0.1, 0.2) red leads, so hue is (0.1 - 0.2) / 0.2
    // / 6 = -1/12, wrapped to 11/12, and saturation is 0.2 / 0.3. Greys and black have no hue, and
    // 0 is expected for it.
    const Case cases[] = {
        {Color::Red(), 0.0f, 1.0f, 1.0f},
        {Color::Green(), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::Blue(), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color(1.0f, 1.0f, 0.0f), 1.0f / 6.0f, 1.0f, 1.0f},
        {Color(1.0f, 0.0f, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f},
        {Color(0.2f, 0.4f, 0.4f), 0.5f, 0.5f, 0.4f},
        {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
        {Color::Black(), 0.0f, 0.0f, 0.0f},
        {Color(0.3f, 0.1f, 0.2f), 11.0f / 12.0f, 2.0f / 3.0f, 0.3f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.rgb));
        // Starting at -1, which no case expects, exposes an output that was never written; 0 would
        // hide it for grey and black.
        float hue = -1.0f;
        float saturation = -1.0f;
        float value = -1.0f;
        Color::RGBToHSV(c.rgb, hue, saturation, value);
        EXPECT_THAT(hue, IsNear(c.hue));
        EXPECT_THAT(saturation, IsNear(c.saturation));
        EXPECT_THAT(value, IsNear(c.value));
        EXPECT_THAT(Color::HSVToRGB(hue, saturation, value), IsNear(c.rgb));
    }
}

TEST(Color, HsvToRgbWrapsHueAndClampsWithoutHdr)
{
    EXPECT_THAT(Color::HSVToRGB(1.0f, 1.0f, 1.0f), IsNear(Color::Red()));
    // A hue of -2/3 wraps by one full turn to 1/3, which is green.
    EXPECT_THAT(Color::HSVToRGB(-2.0f / 3.0f, 1.0f, 1.0f), IsNear(Color::Green()));
    EXPECT_THAT(Color::HSVToRGB(0.0f, 0.0f, 2.0f), IsNear(Color(2.0f, 2.0f, 2.0f)));
    EXPECT_THAT(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), IsNear(Color::White()));
}

} // namespace
} // namespace Engine
