/*
 * Pins down the numeric rules of ZemuMath's scalar, vector and quaternion helpers, chiefly at
 * their edges: overflow, zero divisors, empty ranges, coincident points and overshoot. The tests
 * share no state and can run in any order. Helpers with more than one result hand the extra ones
 * back through reference arguments, which tests often preset to impossible values so that an
 * unwritten output shows. Where a result has to be exact rather than close, the comparison uses a
 * tolerance of zero.
 */
#include "engine/math/Mathf.h"
#include "framework/core/math/ZemuMath.h"
#include "framework/core/values/FloatRange.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

using namespace Engine;
using Zemu::Helpers::ZemuMath;
using Vec = Zemu::Helpers::ZemuMath::Vector;
using Quats = Zemu::Helpers::ZemuMath::Quaternions;

namespace
{

// ---- Scalar operations ----

TEST(ZemuMath, MoveTowardsStepsByTheSizeOfDeltaAndNeverPassesTheTarget)
{
    struct Case
    {
        int current, target, delta;
        int expected;
    };
    // The sign of delta is ignored: 5 towards 2 by -2 gives 3. In the last two rows, adding the
    // step to INT_MAX - 1 would overflow, and the size of INT_MIN does not fit in an int, yet both
    // must land on the target.
    const Case cases[] = {
        {5, 2, -2, 3},
        {2, 3, 5, 3},
        {4, 4, 1, 4},
        {-3, 10, 4, 1},
        {INT_MAX - 1, INT_MAX, 5, INT_MAX},
        {INT_MIN + 1, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ZemuMath::MoveTowards(c.current, c.target, c.delta), c.expected)
            << c.current << " -> " << c.target << " by " << c.delta;
    }
}

TEST(ZemuMath, TrueModuloIsNeverNegativeAndIsDefinedForEveryInput)
{
    struct Case
    {
        int a, b;
        int expected;
    };
    // The built-in remainder of -7 by 5 is -2, and adding 5 gives 3. A zero divisor gives 0
    // instead of undefined behaviour, and a negative divisor still yields a result that is not
    // negative, as INT_MAX by -7 gives 1.
    const Case cases[] = {
        {-1, 5, 4}, {7, 5, 2}, {-7, 5, 3}, {0, 5, 0}, {5, 0, 0}, {INT_MIN, 3, 1}, {INT_MAX, -7, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ZemuMath::TrueModulo(c.a, c.b), c.expected) << c.a << " mod " << c.b;
    }
}

TEST(ZemuMath, RemapMapsBetweenRangesWithoutClamping)
{
    EXPECT_FLOAT_EQ(ZemuMath::Remap(5, 0, 10, 3, 3), 3);
    EXPECT_FLOAT_EQ(ZemuMath::Remap(15, 0, 10, 0, 1), 1.5f);
    // A target range may run downwards: 2.5 is a quarter of the way through 0 to 10, so the result
    // is 20 - 2.5.
    EXPECT_FLOAT_EQ(ZemuMath::Remap(2.5f, 0, 10, 20, 10), 17.5f);
    EXPECT_FLOAT_EQ(ZemuMath::Remap(-1, 1, 3, 0, 10), -10);
    EXPECT_FLOAT_EQ(ZemuMath::Remap(7, 2, 2, 4, 8), 4); // an empty source range gives toMin
    EXPECT_FLOAT_EQ(ZemuMath::Remap(15, Zemu::FloatRange(0, 10), Zemu::FloatRange(0, 1)), 1.5f);
}

TEST(ZemuMath, IsPowerOfTwoLooksForASingleSetBit)
{
    EXPECT_FALSE(ZemuMath::IsPowerOfTwo(0));
    EXPECT_TRUE(ZemuMath::IsPowerOfTwo(1));
    EXPECT_TRUE(ZemuMath::IsPowerOfTwo(64));
    EXPECT_FALSE(ZemuMath::IsPowerOfTwo(6));
    EXPECT_FALSE(ZemuMath::IsPowerOfTwo(-4));
    // INT_MIN has only its top bit set, so it counts although it is negative; -4 has many bits set
    // and does not.
    EXPECT_TRUE(ZemuMath::IsPowerOfTwo(INT_MIN));
}

TEST(ZemuMath, AverageOfValuesAndOfVectorComponents)
{
    // An empty list gives 0 rather than a division by zero.
    EXPECT_EQ(ZemuMath::Average(std::vector<float>{}), 0);
    EXPECT_EQ(ZemuMath::Average(std::vector<int>{}), 0);
    EXPECT_FLOAT_EQ(ZemuMath::Average({1, 2}), 1.5f);
    // The sum of these two does not fit in an int, so the average depends on adding in a wider
    // type.
    EXPECT_FLOAT_EQ(ZemuMath::Average({INT_MAX, INT_MAX}), static_cast<float>(INT_MAX));
    EXPECT_FLOAT_EQ(ZemuMath::Average({1.0f, 2.0f, 4.0f}), 7.0f / 3);
    EXPECT_FLOAT_EQ(ZemuMath::Average(Vector2(1, 2)), 1.5f);
    EXPECT_FLOAT_EQ(ZemuMath::Average(Vector3(1, 2, 6)), 3);
    EXPECT_FLOAT_EQ(ZemuMath::Average(Vector4(1, 2, 3, 6)), 3);
}

TEST(ZemuMath, RoundToDecimalsRoundsHalvesToEven)
{
    struct Case
    {
        float value;
        int places;
        float expected;
    };
    // 1.25 is stored exactly, so at one place it is a true half: 12.5 rounds to the even 12,
    // giving 1.2. The last two rows, with a huge number of places and a huge value, must come back
    // unchanged instead of turning into infinity or NaN.
    const Case cases[] = {
        {2.5f, 0, 2},
        {3.5f, 0, 4},
        {-2.5f, 0, -2},
        {1.25f, 1, 1.2f},
        {1.23456f, 3, 1.235f},
        {-0.0049f, 2, 0},
        {1.0f / 3, 200, 1.0f / 3},
        {3e20f, 2, 3e20f},
    };
    for (const Case& c : cases)
    {
        EXPECT_FLOAT_EQ(ZemuMath::RoundToDecimals(c.value, static_cast<std::uint8_t>(c.places)), c.expected)
            << c.value << " to " << c.places;
    }
    EXPECT_TRUE(std::isnan(ZemuMath::RoundToDecimals(std::numeric_limits<float>::quiet_NaN(), 2)));
    EXPECT_THAT(Vec::RoundToDecimals(Vector3(1.25f, 2.345f, -0.5f), 1), IsNear(Vector3(1.2f, 2.3f, -0.5f)));
    EXPECT_THAT(Vec::RoundToDecimals(Vector2(0.5f, 1.5f), 0), IsNear(Vector2(0, 2)));
}

TEST(ZemuMath, PerlinNoiseNegativeOneToOneCentresTheNoise)
{
    // The raw noise is expected to be 0.5 at this whole coordinate; the helper subtracts the
    // average and doubles the rest.
    EXPECT_THAT(ZemuMath::PerlinNoiseNegativeOneToOne(3),
                IsNear(2 * (0.5f - ZemuMath::PERLIN_NOISE_AVERAGE)));
    for (float x = -5; x < 5; x += 0.37f)
    {
        // The two coordinates advance at different rates and start below zero, so the samples
        // cover negative input and points off the diagonal. The bounds leave 0.1 of slack beyond
        // one.
        float noise = ZemuMath::PerlinNoiseNegativeOneToOne(x, x * 0.61f);
        EXPECT_GE(noise, -1.1f);
        EXPECT_LE(noise, 1.1f);
    }
}

// ---- Vector ----

TEST(ZemuMathVector, ComponentHelpers)
{
    EXPECT_THAT(Vec::Divide(Vector3(2, 9, -4), Vector3(4, 3, 2)), IsNear(Vector3(0.5f, 3, -2)));
    EXPECT_THAT(Vec::Divide(Vector4(1, 1, 1, 8), Vector4(2, 4, 8, 2)),
                IsNear(Vector4(0.5f, 0.25f, 0.125f, 4)));
    EXPECT_TRUE(Vec::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.0000001f)));
    EXPECT_FALSE(Vec::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.001f)));
    // The allowance shrinks with the values compared, so even 1e-30 differs from zero.
    EXPECT_FALSE(Vec::Approximately(Vector2(0, 0), Vector2(0, 1e-30f)));
    EXPECT_FALSE(Vec::Approximately(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.01f)));
    EXPECT_THAT(Vec::Clamp(Vector3(-1, 5, 2), Vector3(0, 0, 0), Vector3(3, 3, 3)), IsNear(Vector3(0, 3, 2)));
    // A min above the max wins, like the scalar clamp.
    EXPECT_THAT(Vec::Clamp(Vector2(1, 1), Vector2(2, 0), Vector2(0, 0.5f)), IsNear(Vector2(2, 0.5f)));
}

TEST(ZemuMathVector, DirectionsHaveLengthOneOrAreZeroForCoincidentPoints)
{
    EXPECT_THAT(Vec::Direction(Vector3(1, 1, 1), Vector3(1, 4, 5)), IsNear(Vector3(0, 0.6f, 0.8f)));
    EXPECT_THAT(Vec::Direction(Vector2(1, 1), Vector2(4, 5)), IsNear(Vector2(0.6f, 0.8f)));
    // A gap of about 0.000005 already counts as coincident, and the answer must be exactly zero,
    // not a unit vector built from rounding noise.
    EXPECT_THAT(Vec::Direction(Vector3(1, 1, 1), Vector3(1, 1, 1.000005f)), IsNear(Vector3::Zero(), 0));
    // Height is dropped before normalising, so (3, 7, 4) becomes (3, 0, 4) divided by 5; a purely
    // vertical vector has no direction left.
    EXPECT_THAT(Vec::DirectionXZ(Vector3(3, 7, 4)), IsNear(Vector3(0.6f, 0, 0.8f)));
    EXPECT_THAT(Vec::DirectionXZ(Vector3(0, 7, 0)), IsNear(Vector3::Zero(), 0));
    EXPECT_THAT(Vec::DirectionXZ(Vector3(1, 2, 1), Vector3(4, -8, 5)), IsNear(Vector3(0.6f, 0, 0.8f)));
    EXPECT_FLOAT_EQ(Vec::DistanceXZ(Vector3(1, 9, 1), Vector3(4, -3, 5)), 5);
}

TEST(ZemuMathVector, DistanceAndDirectionGiveZeroForCoincidentPoints)
{
    float distance = -1;
    Vector3 direction(9, 9, 9);
    Vec::DistanceAndDirection(Vector3(1, 1, 1), Vector3(1, 1, 4), distance, direction);
    EXPECT_FLOAT_EQ(distance, 3);
    EXPECT_THAT(direction, IsNear(Vector3(0, 0, 1)));
    // Distance and direction must agree: a tiny gap reports a distance of exactly 0 together with
    // the zero vector.
    Vec::DistanceAndDirection(Vector3(1, 1, 1), Vector3(1, 1, 1.000001f), distance, direction);
    EXPECT_EQ(distance, 0);
    EXPECT_THAT(direction, IsNear(Vector3::Zero(), 0));

    Vector2 flat(9, 9);
    Vec::DistanceAndDirection(Vector2(0, 0), Vector2(-3, 4), distance, flat);
    EXPECT_FLOAT_EQ(distance, 5);
    EXPECT_THAT(flat, IsNear(Vector2(-0.6f, 0.8f)));

    Vec::DistanceAndDirectionXZ(Vector3(0, 7, 0), Vector3(3, -2, 4), distance, direction);
    EXPECT_FLOAT_EQ(distance, 5);
    EXPECT_THAT(direction, IsNear(Vector3(0.6f, 0, 0.8f)));
}

TEST(ZemuMathVector, PointsAlongADirectionAndTowardsATarget)
{
    const Vector3 position(1, 2, 3);
    // The direction's length does not matter: moving 2 along (0, 0, 10) takes z from 3 to 5, not
    // to 23.
    EXPECT_THAT(Vec::GetPointAlongDirection(position, Vector3(0, 0, 10), 2), IsNear(Vector3(1, 2, 5)));
    EXPECT_THAT(Vec::GetPointAlongDirection(position, Vector3(0, 0, 10), 0), IsNear(position, 0));
    EXPECT_THAT(Vec::GetPointAlongDirection(position, Vector3::Zero(), 5), IsNear(position, 0));
    const Vector3 target(1, 2, 6);
    // The target is 3 away. With the last argument true the point stays between position and
    // target, so 10 stops at the target and -2 at the start; with false the same distances give z
    // values of 13 and 1.
    EXPECT_THAT(Vec::GetPointTowardsTarget(position, target, 10, true), IsNear(target));
    EXPECT_THAT(Vec::GetPointTowardsTarget(position, target, -2, true), IsNear(position));
    EXPECT_THAT(Vec::GetPointTowardsTarget(position, target, 10, false), IsNear(Vector3(1, 2, 13)));
    EXPECT_THAT(Vec::GetPointTowardsTarget(position, target, -2, false), IsNear(Vector3(1, 2, 1)));
}

TEST(ZemuMathVector, RotateTowardsXZTurnsByAtMostTheStepAndSnapsTheLastBit)
{
    const Vector3 right(1, 0, 0);
    const Vector3 forward(0, 0, 1);
    float remaining = -1;
    // The two directions are 90 degrees apart, so a step of 10 leaves 80.
    Vector3 turned = Vec::RotateTowardsXZ(right, forward, 10, remaining);
    EXPECT_THAT(remaining, IsNear(80));
    EXPECT_THAT(Vector3::Angle(right, turned), IsNear(10, 1e-3f));
    EXPECT_THAT(Vector3::Angle(turned, forward), IsNear(80, 1e-3f));
    EXPECT_THAT(turned.y, IsNear(0));

    // Turning the other way round.
    turned = Vec::RotateTowardsXZ(forward, right, 30, remaining);
    EXPECT_THAT(remaining, IsNear(60));
    EXPECT_THAT(Vector3::Angle(turned, right), IsNear(60, 1e-3f));

    Vector3 nearlyThere = Quaternion::AngleAxis(0.04f, Vector3::Up()) * forward;
    // Only 0.04 degrees are left, so the result must equal the target exactly; callers can then
    // rely on remaining being 0 at the end.
    EXPECT_THAT(Vec::RotateTowardsXZ(nearlyThere, forward, 10, remaining), IsNear(forward, 0));
    EXPECT_EQ(remaining, 0);

    EXPECT_THAT(Vec::RotateTowardsXZ(right, forward, 120, remaining), IsNear(forward));
    EXPECT_EQ(remaining, 0);

    // The position form aims at the target's place on the XZ plane.
    turned = Vec::RotateTowardsXZ(Vector3(5, 1, 5), right, Vector3(5, 40, 9), 10, remaining);
    EXPECT_THAT(remaining, IsNear(80));
    EXPECT_THAT(Vector3::Angle(turned, forward), IsNear(80, 1e-3f));
}

TEST(ZemuMathVector, ClosestPointStaysOnTheSegment)
{
    const Vector3 a(0, 0, 0);
    const Vector3 b(4, 0, 0);
    EXPECT_THAT(Vec::ClosestPoint(a, b, Vector3(9, 3, 0)), IsNear(b));
    EXPECT_THAT(Vec::ClosestPoint(a, b, Vector3(-2, -1, 5)), IsNear(a));
    EXPECT_THAT(Vec::ClosestPoint(a, b, Vector3(1.5f, 2, -7)), IsNear(Vector3(1.5f, 0, 0)));
    // Both ends coincide, so there is no length to divide by and the shared point is the answer.
    EXPECT_THAT(Vec::ClosestPoint(a, a, Vector3(1, 1, 1)), IsNear(a));
}

// ---- Quaternions ----

TEST(ZemuMathQuaternions, ApproximatelyComparesComponentsWithoutSignFolding)
{
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(Quats::Approximately(q, Quaternion(q.x, q.y, q.z, q.w * (1 + 1e-7f))));
    // Negating every component describes the same rotation, but the comparison is by component and
    // so reports a difference.
    EXPECT_FALSE(Quats::Approximately(q, Quaternion(-q.x, -q.y, -q.z, -q.w)));
    EXPECT_FALSE(Quats::Approximately(q, Quaternion::Euler(10, 20, 30.1f)));
}

TEST(ZemuMathQuaternions, SmoothDampApproachesTheTargetAndLeavesEqualRotationsAlone)
{
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    // A velocity other than zero makes it visible that equal rotations leave it untouched.
    float velocity = 3;
    EXPECT_THAT(Quats::SmoothDamp(to, to, velocity, 0.1f, Mathf::Infinity, 0.02f), IsNear(to, 0));
    EXPECT_EQ(velocity, 3);

    velocity = 0;
    Quaternion current = Quats::SmoothDamp(from, to, velocity, 0.1f, Mathf::Infinity, 0.02f);
    float first = Quaternion::Angle(from, current);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 45);
    EXPECT_GT(velocity, 0);
    // Velocity carries over from call to call. These 100 steps of 0.02 s cover 2 s, twenty times
    // the smoothing time, which is enough to settle on the target.
    for (int i = 0; i < 100; ++i)
    {
        current = Quats::SmoothDamp(current, to, velocity, 0.1f, Mathf::Infinity, 0.02f);
    }
    EXPECT_THAT(current, IsNear(to, 1e-3f));
    velocity = 0;
    // With no time elapsed the rotation must stay where it was, and a division by the time step
    // must not spoil it.
    EXPECT_THAT(Quats::SmoothDamp(from, to, velocity, 0.1f, Mathf::Infinity, 0), IsNear(from));
}

} // namespace
