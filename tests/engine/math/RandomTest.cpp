/*
 * Checks that random draws respect their ranges and can be replayed from a seed. The generator is
 * shared state behind static calls, so the tests that loop over draws first seed it with a fixed
 * number and see the same values on each run. Range limits are asserted on single draws, while
 * coverage of a range is judged over many draws together.
 */
#include "engine/math/Random.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace Engine
{
namespace
{

TEST(Random, IntegerRangeExcludesTheUpperBound)
{
    Random::InitState(7);
    struct Case
    {
        int min;
        int max;
    };
    // {10, 11} can give just 10, since the upper bound is excluded. {INT_MIN, INT_MAX} has a width
    // of 4294967295, which does not fit in an int, so max - min computed in int would overflow.
    const Case cases[] = {{0, 3}, {-5, -2}, {10, 11}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}};
    for (const Case& c : cases)
    {
        for (int draw = 0; draw < 300; ++draw)
        {
            int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
        }
    }
    // With three equally likely values, 300 draws miss one of them with a chance near 3 *
    // (2/3)^300, so a gap here points to the range.
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw)
    {
        seen.insert(Random::Range(0, 3));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(Random, EmptyIntegerRangeReturnsTheMinimum)
{
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range counts as empty and gives the first argument, not the smaller one.
    EXPECT_EQ(Random::Range(5, -3), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, FloatRangeIncludesBothBoundsInEitherOrder)
{
    Random::InitState(11);
    struct Case
    {
        float a;
        float b;
    };
    // Covers reversed bounds, a very wide range, equal bounds and two bounds about 13 float steps
    // apart, where rounding could push a result past an end.
    const Case cases[] = {{0.0f, 1.0f}, {2.0f, -3.0f}, {-1e30f, 1e30f}, {4.0f, 4.0f}, {0.1f, 0.1000001f}};
    for (const Case& c : cases)
    {
        float low = std::min(c.a, c.b);
        float high = std::max(c.a, c.b);
        for (int draw = 0; draw < 300; ++draw)
        {
            float value = Random::Range(c.a, c.b);
            ASSERT_GE(value, low) << c.a << ", " << c.b;
            ASSERT_LE(value, high) << c.a << ", " << c.b;
        }
    }
    float smallest = 1.0f;
    float largest = 0.0f;
    for (int draw = 0; draw < 2000; ++draw)
    {
        float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    }
    EXPECT_LT(smallest, 0.01f);
    EXPECT_GT(largest, 0.99f);
}

TEST(Random, GeometryStaysOnOrInsideTheUnitShapes)
{
    Random::InitState(3);
    for (int draw = 0; draw < 500; ++draw)
    {
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        ASSERT_THAT(Random::OnUnitSphere().Magnitude(), IsNear(1.0f));
        Quaternion rotation = Random::RotationUniform();
        ASSERT_THAT(Quaternion::Dot(rotation, rotation), IsNear(1.0f));
    }
}

TEST(Random, ColorHsvStaysInItsRanges)
{
    Random::InitState(5);
    for (int draw = 0; draw < 200; ++draw)
    {
        Color any = Random::ColorHSV();
        ASSERT_EQ(any.a, 1.0f);
        for (int channel = 0; channel < 3; ++channel)
        {
            ASSERT_GE(any[channel], 0.0f);
            ASSERT_LE(any[channel], 1.0f);
        }
        Color dim = Random::ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.1f, 0.2f, 0.3f, 0.4f);
        float hue = 0.0f;
        float saturation = 0.0f;
        float value = 0.0f;
        // Converting back from RGB rounds, so the recovered value gets a slack of 1e-6, while
        // alpha skips that conversion and is compared exactly.
        Color::RGBToHSV(dim, hue, saturation, value);
        ASSERT_GE(value, 0.1f - 1e-6f);
        ASSERT_LE(value, 0.2f + 1e-6f);
        ASSERT_GE(dim.a, 0.3f);
        ASSERT_LE(dim.a, 0.4f);
    }
}

TEST(Random, InitStateRepeatsTheSequence)
{
    auto drawAll = []
    {
        std::vector<float> values;
        for (int draw = 0; draw < 20; ++draw)
        {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::Range(-5.0f, 5.0f));
            values.push_back(Random::InsideUnitSphere().x);
            values.push_back(Random::RotationUniform().w);
        }
        std::vector<int> deck = {1, 2, 3, 4, 5, 6, 7, 8};
        // Shuffling with the shared generator ties the deck order to the seed and to the draws
        // made before it.
        std::shuffle(deck.begin(), deck.end(), Random::Generator());
        values.insert(values.end(), deck.begin(), deck.end());
        return values;
    };
    Random::InitState(42);
    std::vector<float> first = drawAll();
    Random::InitState(42);
    EXPECT_EQ(drawAll(), first);
    Random::InitState(43);
    EXPECT_NE(drawAll(), first);
}

} // namespace
} // namespace Engine
