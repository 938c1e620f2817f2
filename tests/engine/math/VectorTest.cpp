/*
 * Pins down the numeric conventions of the float and integer vector types: tolerances, implicit
 * conversions, angle signs, interpolation and rounding. Most expectations are small hand-worked
 * results, and similar operations are sampled across the two, three and four component types.
 * Since vector equality is itself approximate, EXPECT_EQ on float vectors is not a bitwise check.
 * IsNear is used where a result carries more rounding.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"
#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine
{
namespace
{

TEST(Vector3, NormalizedIsZeroBelowTheLengthThreshold)
{
    EXPECT_THAT(Vector3(3.0f, 0.0f, 4.0f).Normalized(), IsNear(Vector3(0.6f, 0.0f, 0.8f)));
    // The cut-off lies between the lengths tried here: 1e-6 and 5e-6 give zero, while 2e-5 is
    // still scaled up to a unit vector.
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_THAT(Vector3(2e-5f, 0.0f, 0.0f).Normalized(), IsNear(Vector3::Right()));
    EXPECT_EQ(Vector2(0.0f, 5e-6f).Normalized(), Vector2::Zero());
    EXPECT_THAT(Vector4(0.0f, 0.0f, 0.0f, -2.0f).Normalized(), IsNear(Vector4(0.0f, 0.0f, 0.0f, -1.0f)));
}

TEST(Vector3, EqualityIsApproximate)
{
    // A difference of 1e-6 in one component still counts as equal, and one of 1e-4 does not.
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.000001f, 2.0f, 3.0f));
    EXPECT_FALSE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0001f, 2.0f, 3.0f));
    EXPECT_TRUE(Vector2(1.0f, 2.0f) != Vector2(1.0f, 2.001f));
    EXPECT_TRUE(Vector4(1.0f, 2.0f, 3.0f, 4.0f) == Vector4(1.0f, 2.0f, 3.0f, 4.000001f));
}

TEST(Vector3, ConversionsDropOrZeroTheMissingComponents)
{
    // The copy-initialisations in this test compile only while the conversions stay implicit, so
    // marking one explicit breaks the build here.
    Vector3 fromPlanar = Vector2(1.0f, 2.0f);
    EXPECT_EQ(fromPlanar, Vector3(1.0f, 2.0f, 0.0f));
    Vector2 planar = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(planar, Vector2(1.0f, 2.0f));
    Vector4 wide = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(wide, Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    Vector3 narrow = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(narrow, Vector3(1.0f, 2.0f, 3.0f));
    Vector2 fromGrid = Vector2Int(-3, 4);
    EXPECT_EQ(fromGrid, Vector2(-3.0f, 4.0f));
    Vector3 fromGrid3 = Vector3Int(1, -2, 5);
    EXPECT_EQ(fromGrid3, Vector3(1.0f, -2.0f, 5.0f));
}

TEST(Vector3, IndexOutsideTheComponentsThrows)
{
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[-1], std::out_of_range);
    EXPECT_THROW(Vector4()[4], std::out_of_range);
    EXPECT_THROW(Vector2Int()[2], std::out_of_range);
}

TEST(Vector3, AnglesAreUnsignedOrSignedByAxis)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
        Vector3 axis;
        float angle;
        float signedAngle;
    };
    // The sign follows the cross product of from and to measured along the axis. Right x Forward
    // is (0, -1, 0), which points against Up, hence -90. For opposite vectors the cross product is
    // zero and gives no sign, and the expected result is +180. A zero vector has no direction and
    // yields 0.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up(), Vector3::Forward(), 90.0f, 90.0f},
        {Vector3::Right(), Vector3::Forward(), Vector3::Up(), 90.0f, -90.0f},
        {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90.0f, 90.0f},
        {Vector3(1.0f, 1.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f), Vector3::Forward(), 45.0f, -45.0f},
        {Vector3::Right(), Vector3::Left(), Vector3::Up(), 180.0f, 180.0f},
        {Vector3::Zero(), Vector3::Up(), Vector3::Up(), 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
        EXPECT_THAT(Vector3::Angle(c.from, c.to), IsNear(c.angle, 1e-3f));
        EXPECT_THAT(Vector3::SignedAngle(c.from, c.to, c.axis), IsNear(c.signedAngle, 1e-3f));
    }
    // The cosine of this angle is about 1 - 2.45e-7, four float steps below 1. Taking the arc
    // cosine of that rounded float gives about 0.0396 degrees, outside the tolerance, so small
    // angles need a more precise route.
    EXPECT_THAT(Vector3::Angle(Vector3::Right(), Vector3(1.0f, 0.0f, 0.0007f)), IsNear(0.0401f, 1e-4f));
}

TEST(Vector2, SignedAngleIsCounterClockwise)
{
    EXPECT_THAT(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), IsNear(90.0f, 1e-3f));
    EXPECT_THAT(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), IsNear(-90.0f, 1e-3f));
    EXPECT_THAT(Vector2::Angle(Vector2(1.0f, 1.0f), Vector2::Left()), IsNear(135.0f, 1e-3f));
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(Vector3, ProjectionsReflectionsAndClamps)
{
    Vector3 v(3.0f, 4.0f, 5.0f);
    EXPECT_THAT(Vector3::Project(v, Vector3(0.0f, 2.0f, 0.0f)), IsNear(Vector3(0.0f, 4.0f, 0.0f)));
    // Projecting onto a zero vector must give zero, not the NaN that dividing by its squared
    // length would produce.
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_THAT(Vector3::ProjectOnPlane(v, Vector3::Up()), IsNear(Vector3(3.0f, 0.0f, 5.0f)));
    EXPECT_THAT(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::Up()),
                IsNear(Vector3(1.0f, 1.0f, 0.0f)));
    EXPECT_THAT(Vector2::Reflect(Vector2(1.0f, -2.0f), Vector2::Up()), IsNear(Vector2(1.0f, 2.0f)));
    // The length is 10, so clamping to 5 halves the vector and keeps its direction. The shorter
    // vector on the next line stays as it is.
    EXPECT_THAT(Vector3::ClampMagnitude(Vector3(0.0f, 6.0f, 8.0f), 5.0f), IsNear(Vector3(0.0f, 3.0f, 4.0f)));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 0.3f, 0.4f), 5.0f), Vector3(0.0f, 0.3f, 0.4f));
    EXPECT_THAT(Vector3::Cross(Vector3::Right(), Vector3::Up()), IsNear(Vector3::Forward()));
    EXPECT_EQ(Vector2(2.0f, 3.0f) * Vector2(4.0f, -1.0f), Vector2(8.0f, -3.0f));
}

TEST(Vector3, MoveTowardsStopsAtTheTarget)
{
    Vector3 target(10.0f, 0.0f, 0.0f);
    EXPECT_THAT(Vector3::MoveTowards(Vector3::Zero(), target, 4.0f), IsNear(Vector3(4.0f, 0.0f, 0.0f)));
    // The target is 2 away and the step is 4, so the result lands on the target and does not
    // overshoot to 12.
    EXPECT_EQ(Vector3::MoveTowards(Vector3(8.0f, 0.0f, 0.0f), target, 4.0f), target);
    EXPECT_EQ(Vector3::MoveTowards(target, target, 4.0f), target);
    EXPECT_THAT(Vector2::MoveTowards(Vector2::Zero(), Vector2(0.0f, -3.0f), 1.0f),
                IsNear(Vector2(0.0f, -1.0f)));
    // Vector4::One() has length 2, so a step of 1 covers half the way.
    EXPECT_THAT(Vector4::MoveTowards(Vector4::Zero(), Vector4::One(), 1.0f), IsNear(Vector4::One() * 0.5f));
}

TEST(Vector3, LerpClampsAndSlerpTurnsWhileBlendingLength)
{
    Vector3 a(1.0f, 0.0f, 0.0f);
    Vector3 b(0.0f, 0.0f, 3.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
    EXPECT_THAT(Vector3::LerpUnclamped(a, b, 2.0f), IsNear(Vector3(-1.0f, 0.0f, 6.0f)));
    // Halfway through the 90 degree turn the direction is at 45 degrees and the length is (1 + 3)
    // / 2 = 2, so each component is 2 * 0.7071 = 1.4142.
    EXPECT_THAT(Vector3::Slerp(a, b, 0.5f), IsNear(Vector3(1.4142135f, 0.0f, 1.4142135f)));
    EXPECT_EQ(Vector3::Slerp(a, b, 2.0f), b);
    EXPECT_THAT(Vector3::SlerpUnclamped(a, Vector3::Forward(), 2.0f), IsNear(Vector3::Left()));

    // Opposite vectors do not fix a plane to turn in, so the test accepts any unit vector at a
    // right angle to the start.
    Vector3 across = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
    EXPECT_THAT(across.Magnitude(), IsNear(1.0f));
    EXPECT_THAT(Vector3::Dot(across, Vector3::Right()), IsNear(0.0f));
    // A zero start has no direction to turn from, so the expected result is the plain linear
    // blend, half of b.
    EXPECT_THAT(Vector3::Slerp(Vector3::Zero(), b, 0.5f), IsNear(Vector3(0.0f, 0.0f, 1.5f)));
}

TEST(Vector3, SmoothDampSettlesOnTheTarget)
{
    Vector3 target(3.0f, -4.0f, 0.0f);
    Vector3 position;
    Vector3 velocity;
    for (int step = 0; step < 120; ++step)
    {
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 30.0f);
        // The target is 5 from the origin where the motion starts, so a larger distance would mean
        // an overshoot.
        ASSERT_LE(Vector3::Distance(position, Vector3::Zero()), 5.0f + 1e-4f);
    }
    EXPECT_THAT(position, IsNear(target, 1e-3f));

    Vector2 planar;
    Vector2 planarVelocity;
    for (int step = 0; step < 30; ++step)
    {
        // The maximum speed is 2 and 30 steps of 1/30 make one second, so the point may cover at
        // most 2 of the 100 units.
        planar = Vector2::SmoothDamp(planar, Vector2(100.0f, 0.0f), planarVelocity, 0.2f, 2.0f, 1.0f / 30.0f);
    }
    EXPECT_LE(planar.x, 2.0f + 1e-3f);
}

TEST(Vector2Int, RoundsFromFloatsAndClamps)
{
    // Halves go to the even neighbour: 2.5 gives 2 and not 3, and -1.5 gives -2.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -1.5f)), Vector2Int(2, -2));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.9f)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 1.1f, 3.0f)), Vector3Int(0, 2, 3));
    Vector3Int clamped(-5, 5, 50);
    clamped.Clamp(Vector3Int::Zero(), Vector3Int(10, 10, 10));
    EXPECT_EQ(clamped, Vector3Int(0, 5, 10));
    EXPECT_THAT(Vector2Int::Distance(Vector2Int(1, 1), Vector2Int(4, 5)), IsNear(5.0f));
    // Integer division truncates towards zero, so -7 / 2 is -3, unlike FloorToInt.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
}

} // namespace
} // namespace Engine
