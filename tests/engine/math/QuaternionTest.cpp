/*
 * Defines how quaternions rotate vectors, combine, interpolate and convert to and from Euler
 * angles, axis and angle, and directions. Because q and -q are the same rotation and many angle
 * triples describe one rotation, most tests compare rotations through IsNear or look at rotated
 * vectors instead of raw components. Degenerate input such as zero axes, zero directions, opposite
 * vectors and vertical pitch is included, since the usual formulas break down there.
 */
#include "engine/math/Quaternion.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

// Gives the other quaternion for the same rotation, used to show which operations ignore the sign
// and which do not.
Quaternion Negated(const Quaternion& q)
{
    return {-q.x, -q.y, -q.z, -q.w};
}

TEST(Quaternion, DefaultIsIdentity)
{
    // A default quaternion must have w = 1; four zeros would not be a rotation.
    EXPECT_THAT(Quaternion(), IsNear(Quaternion::Identity()));
    EXPECT_EQ(Quaternion() * Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Quaternion, RotatesVectorsByTheRightHandRule)
{
    struct Case
    {
        Quaternion rotation;
        Vector3 input;
        Vector3 expected;
    };
    // The axis need not have unit length, and a zero axis gives no turn. A turn of 120 degrees
    // about (1, 1, 1) cycles the axes, taking x to y, y to z and z to x.
    const Case cases[] = {
        {Quaternion::AngleAxis(90.0f, Vector3::Forward()), Vector3::Right(), Vector3::Up()},
        {Quaternion::AngleAxis(90.0f, Vector3::Up()), Vector3::Forward(), Vector3::Right()},
        {Quaternion::AngleAxis(90.0f, Vector3(0.0f, 5.0f, 0.0f)), Vector3::Right(), Vector3::Back()},
        {Quaternion::AngleAxis(-90.0f, Vector3::Right()), Vector3::Forward(), Vector3::Up()},
        {Quaternion::AngleAxis(120.0f, Vector3::One()), Vector3::Right(), Vector3::Up()},
        {Quaternion::AngleAxis(45.0f, Vector3::Zero()), Vector3::Right(), Vector3::Right()},
        {Quaternion::Euler(90.0f, 0.0f, 0.0f), Vector3::Forward(), Vector3::Down()},
        {Quaternion::Euler(0.0f, 0.0f, 90.0f), Vector3::Right(), Vector3::Up()},
        // z first, then x, then y: each of these tells the order apart.
        {Quaternion::Euler(90.0f, 90.0f, 0.0f), Vector3::Right(), Vector3::Back()},
        {Quaternion::Euler(90.0f, 0.0f, 90.0f), Vector3::Right(), Vector3::Forward()},
        {Quaternion::Euler(0.0f, 90.0f, 90.0f), Vector3::Forward(), Vector3::Right()},
        {Quaternion::Euler(Vector3(0.0f, 90.0f, 90.0f)), Vector3::Right(), Vector3::Up()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.rotation) + " * " + testing::PrintToString(c.input));
        EXPECT_THAT(c.rotation * c.input, IsNear(c.expected));
    }
}

TEST(Quaternion, EulerAnglesComeBackWrappedToZeroTo360)
{
    struct Case
    {
        Vector3 input;
        Vector3 expected;
    };
    // Yaw and roll wrap by full turns: -405 + 720 = 315. Pitch comes back only within 90 degrees
    // of level, so a pitch of 100 returns as 80 with the other two angles turned by 180, which is
    // the same rotation.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{370.0f, 400.0f, 725.0f}, {10.0f, 40.0f, 5.0f}},
        {{45.0f, -405.0f, -1080.0f}, {45.0f, 315.0f, 0.0f}},
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
        {{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}},
        {{270.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
        // Straight up or down the turns about y and z merge; z comes back as 0.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 0.0f, 30.0f}, {90.0f, 330.0f, 0.0f}},
        {{-90.0f, 45.0f, 10.0f}, {270.0f, 55.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.input));
        Quaternion rotation = Quaternion::Euler(c.input);
        // The angles are in degrees and can be large, so the tolerance is wider than the default.
        EXPECT_THAT(rotation.EulerAngles(), IsNear(c.expected, 1e-3f));
        EXPECT_THAT(Quaternion::Euler(rotation.EulerAngles()), IsNear(rotation));
    }
}

// Sweeps 160 combinations, including pitches at and just beside vertical, where yaw and roll are
// hardest to separate. The rebuilt rotation is compared because the returned angles may rightly
// differ from the ones put in.
TEST(Quaternion, EulerAnglesRebuildTheSameRotationEverywhere)
{
    const float pitches[] = {-90.0f, -89.99f, -45.0f, 0.0f, 30.0f, 89.999f, 90.0f, 135.0f, 180.0f, 270.0f};
    const float yaws[] = {0.0f, 30.0f, 200.0f, -75.0f};
    const float rolls[] = {0.0f, 45.0f, -120.0f, 359.0f};
    for (float x : pitches)
    {
        for (float y : yaws)
        {
            for (float z : rolls)
            {
                Quaternion rotation = Quaternion::Euler(x, y, z);
                Vector3 angles = rotation.EulerAngles();
                EXPECT_THAT(Quaternion::Euler(angles), IsNear(rotation)) << x << ", " << y << ", " << z;
                for (float angle : {angles.x, angles.y, angles.z})
                {
                    EXPECT_GE(angle, 0.0f);
                    // The upper bound is strict because adding 360 to a tiny negative angle such
                    // as -0.000001 rounds to exactly 360 in float, and that has to come back as 0.
                    EXPECT_LT(angle, 360.0f);
                }
            }
        }
    }
}

TEST(Quaternion, SetEulerAnglesAndToAngleAxis)
{
    Quaternion rotation;
    rotation.SetEulerAngles({0.0f, 90.0f, 0.0f});
    EXPECT_THAT(rotation, IsNear(Quaternion::AngleAxis(90.0f, Vector3::Up())));

    float angle = 0.0f;
    Vector3 axis;
    // The axis comes back with unit length: (0, 0, -2) is returned as Back.
    Quaternion::AngleAxis(120.0f, Vector3(0.0f, 0.0f, -2.0f)).ToAngleAxis(angle, axis);
    EXPECT_THAT(angle, IsNear(120.0f, 1e-3f));
    EXPECT_THAT(axis, IsNear(Vector3::Back()));
    // Without a turn there is no particular axis, so only its unit length is required and not its
    // direction.
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_THAT(axis.Magnitude(), IsNear(1.0f));
}

TEST(Quaternion, InverseUndoesTheRotation)
{
    Quaternion rotation = Quaternion::Euler(30.0f, -60.0f, 110.0f);
    Vector3 point(1.0f, -2.0f, 3.0f);
    EXPECT_THAT(Quaternion::Inverse(rotation) * (rotation * point), IsNear(point));
    EXPECT_THAT(rotation * Quaternion::Inverse(rotation), IsNear(Quaternion::Identity()));
    // A product applies its right-hand factor first, just as nested multiplication of the point
    // does.
    EXPECT_THAT((rotation * Quaternion::AngleAxis(90.0f, Vector3::Up())) * point,
                IsNear(rotation * (Quaternion::AngleAxis(90.0f, Vector3::Up()) * point)));
}

TEST(Quaternion, InterpolationTakesTheShorterWay)
{
    Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::Up());
    Quaternion eighth = Quaternion::AngleAxis(45.0f, Vector3::Up());
    struct Case
    {
        const char* name;
        Quaternion actual;
        Quaternion expected;
    };
    // Going to 270 degrees, the shorter way is -90, so halfway is -45. A negated end point must
    // not send the path the long way round. Halfway, Lerp and Slerp agree by symmetry, which is
    // why both can expect the same eighth turn.
    const Case cases[] = {
        {"slerp halfway", Quaternion::Slerp(Quaternion::Identity(), quarter, 0.5f), eighth},
        {"slerp of -q", Quaternion::Slerp(Quaternion::Identity(), Negated(quarter), 0.5f), eighth},
        {"slerp the short way",
         Quaternion::Slerp(Quaternion::Identity(), Quaternion::AngleAxis(270.0f, Vector3::Up()), 0.5f),
         Quaternion::AngleAxis(-45.0f, Vector3::Up())},
        {"slerp clamps t", Quaternion::Slerp(Quaternion::Identity(), quarter, 3.0f), quarter},
        {"slerp unclamped", Quaternion::SlerpUnclamped(Quaternion::Identity(), quarter, 2.0f),
         Quaternion::AngleAxis(180.0f, Vector3::Up())},
        {"lerp halfway", Quaternion::Lerp(Quaternion::Identity(), quarter, 0.5f), eighth},
        {"lerp of -q", Quaternion::Lerp(Quaternion::Identity(), Negated(quarter), 0.5f), eighth},
        {"lerp clamps t", Quaternion::Lerp(Quaternion::Identity(), quarter, -1.0f), Quaternion::Identity()},
        {"rotate towards a step", Quaternion::RotateTowards(Quaternion::Identity(), quarter, 30.0f),
         Quaternion::AngleAxis(30.0f, Vector3::Up())},
        {"rotate towards reaches", Quaternion::RotateTowards(Quaternion::Identity(), quarter, 120.0f),
         quarter},
    };
    for (const Case& c : cases)
    {
        EXPECT_THAT(c.actual, IsNear(c.expected)) << c.name;
        // Blending components shortens a quaternion: halfway from identity to the quarter turn the
        // length is about 0.92 until it is normalized. The product with itself reveals a result
        // left at that length.
        EXPECT_THAT(Quaternion::Dot(c.actual, c.actual), IsNear(1.0f)) << c.name;
    }
}

TEST(Quaternion, LookRotationAimsForwardAndKeepsUpUpright)
{
    struct Case
    {
        Vector3 forward;
        Vector3 up;
        Quaternion expected;
    };
    // Neither vector needs unit length. When forward is parallel to up, up cannot settle the roll
    // and the shortest turn from Forward is expected; a zero forward gives identity.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Up(), Quaternion::Identity()},
        {Vector3(0.0f, 0.0f, 5.0f), Vector3(0.0f, 2.0f, 0.0f), Quaternion::Identity()},
        {Vector3::Right(), Vector3::Up(), Quaternion::AngleAxis(90.0f, Vector3::Up())},
        {Vector3::Back(), Vector3::Up(), Quaternion::AngleAxis(180.0f, Vector3::Up())},
        {Vector3::Forward(), Vector3::Right(), Quaternion::AngleAxis(-90.0f, Vector3::Forward())},
        {Vector3(0.0f, 1.0f, 1.0f), Vector3::Up(), Quaternion::Euler(-45.0f, 0.0f, 0.0f)},
        {Vector3::Up(), Vector3::Up(), Quaternion::FromToRotation(Vector3::Forward(), Vector3::Up())},
        {Vector3::Zero(), Vector3::Up(), Quaternion::Identity()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.forward) + " up " + testing::PrintToString(c.up));
        EXPECT_THAT(Quaternion::LookRotation(c.forward, c.up), IsNear(c.expected));
    }
    Vector3 forward(1.0f, 2.0f, -3.0f);
    Quaternion look = Quaternion::LookRotation(forward);
    EXPECT_THAT(look * Vector3::Forward(), IsNear(forward.Normalized()));
    // A level right vector means there is no roll, and the positive y of the up vector rules out
    // the upside-down solution, which would also have a level right vector.
    EXPECT_THAT((look * Vector3::Right()).y, IsNear(0.0f));
    EXPECT_GT((look * Vector3::Up()).y, 0.0f);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOther)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
    };
    // The third and fourth pairs are opposite, so their cross product is zero and gives no axis.
    // Any perpendicular axis is then correct, which is why the table holds no expected quaternion.
    const Case cases[] = {
        {Vector3::Right(), Vector3::Up()},
        {Vector3::Right(), Vector3(3.0f, 0.0f, 0.0f)},
        {Vector3::Right(), Vector3::Left()},
        {Vector3::Up(), Vector3::Down()},
        {Vector3(1.0f, 2.0f, 3.0f), Vector3(-2.0f, 0.5f, 1.0f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
        Quaternion turn = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_THAT(turn * c.from.Normalized(), IsNear(c.to.Normalized()));
        // The turn must be no larger than the angle between the vectors; one with extra spin about
        // the target would still pass the check above.
        EXPECT_THAT(Quaternion::Angle(Quaternion::Identity(), turn),
                    IsNear(Vector3::Angle(c.from, c.to), 1e-3f));
    }
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), IsNear(Quaternion::Identity()));
}

TEST(Quaternion, SignedAngleAndAngleAxisAgree)
{
    // All targets lie in the plane at right angles to Up, otherwise a turn about Up could not
    // reach them. Forward is at -90 degrees from Right, Back at +90 and (-1, 0, -1) at +135, so
    // both signs occur.
    const Vector3 targets[] = {Vector3::Forward(), Vector3::Back(), Vector3(-1.0f, 0.0f, -1.0f),
                               Vector3(1.0f, 0.0f, 0.2f)};
    for (const Vector3& target : targets)
    {
        float angle = Vector3::SignedAngle(Vector3::Right(), target, Vector3::Up());
        EXPECT_THAT(Quaternion::AngleAxis(angle, Vector3::Up()) * Vector3::Right(),
                    IsNear(target.Normalized()))
            << testing::PrintToString(target);
    }
}

TEST(Quaternion, AngleMeasuresTheTurnBetweenRotations)
{
    struct Case
    {
        Quaternion a;
        Quaternion b;
        float angle;
    };
    Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3::Up());
    // For quarter turns about y and x the dot product is 0.5, and twice its arccosine is 120. The
    // sign of the dot product must be ignored, or the negated pair would read as 360 instead of 0.
    // At 0.04 degrees the dot product is only about 6e-8 below 1, so treating nearly equal
    // rotations as identical would wrongly return 0.
    const Case cases[] = {
        {Quaternion::Identity(), quarter, 90.0f},
        {Quaternion::Identity(), Quaternion::AngleAxis(270.0f, Vector3::Up()), 90.0f},
        {quarter, Negated(quarter), 0.0f},
        {quarter, Quaternion::AngleAxis(90.0f, Vector3::Right()), 120.0f},
        {Quaternion::Identity(), Quaternion::AngleAxis(0.04f, Vector3::Right()), 0.04f},
    };
    for (const Case& c : cases)
    {
        EXPECT_THAT(Quaternion::Angle(c.a, c.b), IsNear(c.angle, 1e-3f)) << c.angle;
    }
}

TEST(Quaternion, EqualityUsesTheDotProduct)
{
    Quaternion rotation = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(rotation == Quaternion::Euler(10.0f, 20.0f, 30.0001f));
    EXPECT_FALSE(rotation == Quaternion::Euler(10.0f, 20.0f, 31.0f));
    // Unlike IsNear, operator== keeps the sign: the dot product here is -1, so the two compare
    // unequal although they rotate alike.
    EXPECT_FALSE(rotation == Negated(rotation));
    // Four zeros have no direction to scale up, so normalizing falls back to identity instead of
    // dividing by zero.
    EXPECT_THAT(Quaternion::Normalize({0.0f, 0.0f, 0.0f, 0.0f}), IsNear(Quaternion::Identity()));
    EXPECT_THAT(Quaternion(0.0f, 0.0f, 0.0f, 3.0f).Normalized(), IsNear(Quaternion::Identity()));
}

} // namespace
} // namespace Engine
