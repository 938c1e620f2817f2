/*
 * Fixes the edge behaviour of the scalar math helpers: rounding, tolerance, interpolation, angle
 * wrapping, powers of two, damping and noise. Out-of-range, empty, NaN and zero-width input is
 * expected to give a defined result instead of an error. Most tests are tables of input and
 * expected output; damping and noise are sampled in loops, because there the property over many
 * calls matters more than single values.
 */
#include "engine/math/Mathf.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Values beyond int
// saturate and NaN gives 0; a plain cast of such floats is undefined behaviour in C++.
TEST(Mathf, RoundingGoesHalfToEvenAndSaturates)
{
    struct Case
    {
        float value;
        int round;
        int floor;
        int ceil;
    };
    const Case cases[] = {
        {0.5f, 0, 0, 1},
        {1.5f, 2, 1, 2},
        {2.5f, 2, 2, 3},
        {-0.5f, 0, -1, 0},
        {-2.5f, -2, -3, -2},
        {2.4f, 2, 2, 3},
        {-2.6f, -3, -3, -2},
        {2147483520.0f, 2147483520, 2147483520, 2147483520}, // the largest float below 2^31
        {2147483648.0f, INT_MAX, INT_MAX, INT_MAX},
        {-2147483648.0f, INT_MIN, INT_MIN, INT_MIN},
        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
        {Mathf::Infinity, INT_MAX, INT_MAX, INT_MAX},
        {Mathf::NegativeInfinity, INT_MIN, INT_MIN, INT_MIN},
        {kNaN, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
    EXPECT_EQ(Mathf::Round(3.5f), 4.0f);
    EXPECT_EQ(Mathf::Round(-2.5f), -2.0f);
    // Round returns a float and must not pass through int, where 1e10 would not fit.
    EXPECT_EQ(Mathf::Round(1e10f), 1e10f);
}

TEST(Mathf, ApproximatelyScalesWithMagnitude)
{
    struct Case
    {
        float a;
        float b;
        bool expected;
    };
    // No fixed tolerance satisfies this table: a gap of 0.5 is accepted at a million, while
    // 0.00001 is rejected at 1. Near zero the allowance shrinks so far that even 1e-40 counts as
    // different.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true},   {1.0f, 1.00001f, false},      {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false},   {0.0f, Mathf::Epsilon, true}, {0.0f, 1e-40f, false},
        {-1.0f, -1.0f - 1e-7f, true}, {kNaN, kNaN, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
}

TEST(Mathf, ClampsAndInterpolates)
{
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 10, 0), 10); // an inverted range yields min first
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    // A range of zero width gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    // A descending range works too: (2.5 - 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 0.0f, 2.5f), 0.75f);
    // The curve 3t² - 2t³ gives 0.75 - 0.25 = 0.5 at the middle, hence 5.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(5.0f, 2.0f, 2.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(2.0f, 3.0f, 5.0f), 3.0f);
    // The magnitude of INT_MIN is one more than int can hold, so the result saturates.
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MAX);
}

TEST(Mathf, SignCountsZeroAsPositive)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive as well.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, MinAndMaxOfListsTreatEmptyAsZero)
{
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, -1, 7}), 7);
    EXPECT_EQ(Mathf::Min(std::span<const float>()), 0.0f);
    EXPECT_EQ(Mathf::Max(std::span<const int>()), 0);
}

TEST(Mathf, AnglesWrapTheShorterWay)
{
    struct Case
    {
        float current;
        float target;
        float delta;
    };
    // The difference is wrapped into the range above -180 up to and including 180. From 10 to 350
    // the raw 340 becomes -20, and from 90 to -90 the raw -180 comes out as +180.
    const Case cases[] = {
        {10.0f, 350.0f, -20.0f}, {350.0f, 10.0f, 20.0f},  {0.0f, 180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f},  {-720.0f, 45.0f, 45.0f}, {90.0f, -90.0f, 180.0f},
    };
    for (const Case& c : cases)
    {
        EXPECT_THAT(Mathf::DeltaAngle(c.current, c.target), IsNear(c.delta))
            << c.current << " -> " << c.target;
    }
    // Halfway is 350 + 20 * 0.5 = 360; Repeat folds this to 0 so that the comparison does not
    // depend on which full turn is returned.
    EXPECT_THAT(Mathf::Repeat(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f), IsNear(0.0f));
    EXPECT_THAT(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), IsNear(355.0f));
    // A step of 30 covers the remaining 20 degrees, so the target itself is returned, not the
    // equivalent 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, RepeatAndPingPongStayInRange)
{
    EXPECT_THAT(Mathf::Repeat(-1.0f, 3.0f), IsNear(2.0f));
    EXPECT_THAT(Mathf::Repeat(7.5f, 2.5f), IsNear(0.0f));
    // With length 2 the pattern repeats every 4: 3 is on the way back and gives 1, 5 folds to 1,
    // and -0.5 folds to 3.5 and gives 0.5.
    EXPECT_THAT(Mathf::PingPong(3.0f, 2.0f), IsNear(1.0f));
    EXPECT_THAT(Mathf::PingPong(5.0f, 2.0f), IsNear(1.0f));
    EXPECT_THAT(Mathf::PingPong(-0.5f, 2.0f), IsNear(0.5f));
}

TEST(Mathf, PowersOfTwo)
{
    struct Case
    {
        int value;
        bool isPower;
        int next;
        int closest;
    };
    // A tie goes upward: 3 lies midway between 2 and 4 and gives 4. Past 2^30 the next power would
    // be 2^31, which an int cannot hold, so 0 is expected. Negative input gives 0 for both.
    const Case cases[] = {
        {0, false, 0, 0}, {1, true, 1, 1},    {3, false, 4, 4},  {5, false, 8, 4},
        {7, false, 8, 8}, {64, true, 64, 64}, {-8, false, 0, 0}, {(1 << 30) + 1, false, 0, 1 << 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower);
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next);
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest);
    }
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot)
{
    float value = 0.0f;
    float velocity = 0.0f;
    float largest = 0.0f;
    for (int step = 0; step < 90; ++step)
    {
        // The velocity is passed by reference and carries the motion from one call to the next, so
        // each motion needs its own variable. Ninety steps of 1/30 make 3 seconds, ten times the
        // smoothing time.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 30.0f);
        largest = Mathf::Max(largest, value);
    }
    EXPECT_THAT(value, IsNear(10.0f, 1e-2f));
    EXPECT_LE(largest, 10.0f);

    float slow = 0.0f;
    float slowVelocity = 0.0f;
    for (int step = 0; step < 30; ++step)
    {
        slow = Mathf::SmoothDamp(slow, 10.0f, slowVelocity, 0.3f, 1.0f, 1.0f / 30.0f);
    }
    // At a top speed of 1, thirty steps of 1/30 second can cover at most 1 unit; the small extra
    // allows for rounding.
    EXPECT_LE(slow, 1.0f + 1e-4f);

    // A time step of zero must leave both the position and the velocity as they were.
    velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 2.0f);
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange)
{
    // Gradient noise is zero at whole-number coordinates, which maps to the middle of the 0 to 1
    // range.
    EXPECT_EQ(Mathf::PerlinNoise(0.0f, 0.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1.37f, 2.71f), Mathf::PerlinNoise(1.37f, 2.71f));
    // Both start at the opposite end of the range, so the first sample replaces them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 400; ++i)
    {
        float x = static_cast<float>(i) * 0.173f - 20.0f;
        float y = static_cast<float>(i % 37) * 0.291f;
        float value = Mathf::PerlinNoise(x, y);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // A change below 0.01 over a step of 0.001 bounds the slope and reveals jumps at cell
        // borders.
        EXPECT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), value, 0.01f) << x << ", " << y;
        lowest = Mathf::Min(lowest, value);
        highest = Mathf::Max(highest, value);
    }
    // A constant 0.5 would pass every check above, so the samples must also spread out.
    EXPECT_GT(highest - lowest, 0.3f);
    // Floats near 1e9 are 64 apart, so this coordinate is a whole number and gives the middle
    // value again.
    EXPECT_EQ(Mathf::PerlinNoise(1e9f, 1e9f), 0.5f);
}

} // namespace
} // namespace Engine
