/*
 * Checks the geometry of boxes, rays and planes with numbers that can be followed by hand. A box
 * keeps its centre and half its size; growing, containment, closest point and ray tests are judged
 * by the minimum and maximum that follow from these. Rays and planes bring their direction or
 * normal to length one, so the distances they give are true lengths. Touching counts as inside or
 * intersecting throughout the box tests.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Ray2D.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

TEST(Bounds, ConstructsFromCentreAndFullSize)
{
    // The second argument is the full size, so the extents are half of it: (2, 4, 6) gives (1, 2,
    // 3).
    Bounds box(Vector3(1.0f, 2.0f, 3.0f), Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(box.extents, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(box.Min(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.Max(), Vector3(2.0f, 4.0f, 6.0f));
    box.SetMinMax(Vector3(-1.0f, -1.0f, -1.0f), Vector3(3.0f, 1.0f, 1.0f));
    EXPECT_EQ(box.center, Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(box.Size(), Vector3(4.0f, 2.0f, 2.0f));
    // Moving the maximum keeps the minimum where it was, so both centre and size change.
    box.SetMax(Vector3(5.0f, 1.0f, 1.0f));
    EXPECT_EQ(box.Min(), Vector3(-1.0f, -1.0f, -1.0f));
}

TEST(Bounds, ContainsIncludesTheSurface)
{
    struct Case
    {
        Vector3 point;
        bool inside;
    };
    const Bounds box(Vector3::Zero(), Vector3(2.0f, 2.0f, 2.0f));
    // The box reaches from -1 to 1 on each axis; the corner and the face count as inside, 1.01
    // does not.
    const Case cases[] = {
        {Vector3::Zero(), true},
        {Vector3(1.0f, 1.0f, 1.0f), true},
        {Vector3(-1.0f, 0.5f, 0.0f), true},
        {Vector3(1.01f, 0.0f, 0.0f), false},
        {Vector3(0.0f, 0.0f, -1.5f), false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(box.Contains(c.point), c.inside) << testing::PrintToString(c.point);
    }
}

TEST(Bounds, EncapsulateAndExpandGrowJustEnough)
{
    // A box of no size is still a point at the origin, which is why 0 remains in the bounds after
    // other points are added.
    Bounds box(Vector3::Zero(), Vector3::Zero());
    box.Encapsulate(Vector3(2.0f, -1.0f, 0.0f));
    box.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(box.Min(), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(box.Max(), Vector3(2.0f, 0.5f, 0.5f));

    // This box spans -1 to 1 in x and y and 4 to 6 in z. Only the sides that stick out move: the
    // largest x stays 2 and the smallest z stays 0.
    box.Encapsulate(Bounds(Vector3(0.0f, 0.0f, 5.0f), Vector3(2.0f, 2.0f, 2.0f)));
    EXPECT_EQ(box.Min(), Vector3(-1.0f, -1.0f, 0.0f));
    EXPECT_EQ(box.Max(), Vector3(2.0f, 1.0f, 6.0f));

    Bounds inner(Vector3::Zero(), Vector3::One());
    Bounds outer(Vector3::Zero(), Vector3(4.0f, 4.0f, 4.0f));
    outer.Encapsulate(inner);
    EXPECT_EQ(outer, Bounds(Vector3::Zero(), Vector3(4.0f, 4.0f, 4.0f)));

    // The amount is added to the full size, not to each side: 1 + 1 = 2. A negative amount
    // shrinks, as z shows next: 2 - 1 = 1.
    inner.Expand(1.0f);
    EXPECT_EQ(inner.Size(), Vector3(2.0f, 2.0f, 2.0f));
    inner.Expand(Vector3(2.0f, 0.0f, -1.0f));
    EXPECT_EQ(inner.Size(), Vector3(4.0f, 2.0f, 1.0f));
}

TEST(Bounds, IntersectsClosestPointAndDistance)
{
    const Bounds box(Vector3::Zero(), Vector3(2.0f, 2.0f, 2.0f));
    // Spans 1 to 2 in x and so only touches the face at x = 1, as does the next box, from 1 to 3.
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(1.5f, 0.0f, 0.0f), Vector3::One())));
    EXPECT_TRUE(box.Intersects(Bounds(Vector3(2.0f, 0.0f, 0.0f), Vector3(2.0f, 2.0f, 2.0f))));
    EXPECT_FALSE(box.Intersects(Bounds(Vector3(0.0f, 3.0f, 0.0f), Vector3::One())));
    // Each axis is clamped by itself: 5 becomes 1, 0.5 stays and -3 becomes -1.
    EXPECT_EQ(box.ClosestPoint(Vector3(5.0f, 0.5f, -3.0f)), Vector3(1.0f, 0.5f, -1.0f));
    EXPECT_EQ(box.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)), Vector3(0.5f, 0.5f, 0.5f));
    // The gaps to the box are 4 - 1 = 3 and 5 - 1 = 4, and 9 + 16 = 25.
    EXPECT_THAT(box.SqrDistance(Vector3(4.0f, 5.0f, 0.0f)), IsNear(25.0f));
    EXPECT_EQ(box.SqrDistance(Vector3(0.5f, 0.0f, 0.0f)), 0.0f);
}

TEST(Bounds, IntersectRayReportsTheEntryDistance)
{
    struct Case
    {
        Ray ray;
        bool hit;
        float distance;
    };
    const Bounds box(Vector3::Zero(), Vector3(2.0f, 2.0f, 2.0f));
    // From x = -5 to the face at -1 is 4, and a direction of length 10 gives the same 4 because it
    // is normalised. A box behind the ray is no hit, a start inside enters at 0, and the diagonal
    // from (3, 3) to (1, 1) is 2 x sqrt(2) long.
    const Case cases[] = {
        {Ray(Vector3(-5.0f, 0.0f, 0.0f), Vector3::Right()), true, 4.0f},
        {Ray(Vector3(-5.0f, 0.0f, 0.0f), Vector3(10.0f, 0.0f, 0.0f)), true, 4.0f},
        {Ray(Vector3(-5.0f, 0.0f, 0.0f), Vector3::Left()), false, 0.0f},
        {Ray(Vector3(-5.0f, 2.0f, 0.0f), Vector3::Right()), false, 0.0f},
        {Ray(Vector3::Zero(), Vector3::Up()), true, 0.0f},
        {Ray(Vector3(3.0f, 3.0f, 0.0f), Vector3(-1.0f, -1.0f, 0.0f)), true, 2.8284271f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.ray));
        // Starts at a value no row expects, so the hit at distance 0 proves that the method wrote
        // it.
        float distance = -1.0f;
        ASSERT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
        if (c.hit)
        {
            EXPECT_THAT(distance, IsNear(c.distance));
        }
    }
}

TEST(Ray, NormalisesItsDirection)
{
    Ray ray(Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_THAT(ray.GetPoint(2.0f), IsNear(Vector3(1.0f, 0.0f, 2.0f)));
    // The length is 5, so the unit direction is (0.6, 0.8), and 5 units along it lead back to (3,
    // 4).
    Ray2D flat(Vector2::Zero(), Vector2(3.0f, 4.0f));
    EXPECT_THAT(flat.GetPoint(5.0f), IsNear(Vector2(3.0f, 4.0f)));
}

TEST(Plane, SidesDistancesAndRaycasts)
{
    // The normal comes first and is brought to length one; the point (0, 1, 0) puts the plane at y
    // = 1. The stored distance is minus the normal times that point, so -1.
    const Plane floor(Vector3(0.0f, 2.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(floor.normal, Vector3::Up());
    EXPECT_EQ(floor.distance, -1.0f);
    EXPECT_THAT(floor.GetDistanceToPoint(Vector3(5.0f, 4.0f, 5.0f)), IsNear(3.0f));
    EXPECT_TRUE(floor.GetSide(Vector3(0.0f, 1.5f, 0.0f)));
    EXPECT_FALSE(floor.GetSide(Vector3(0.0f, 0.5f, 0.0f)));
    // The point lies 3 below the plane and moves only along the normal, from y = -2 to 1.
    EXPECT_THAT(floor.ClosestPointOnPlane(Vector3(3.0f, -2.0f, 1.0f)), IsNear(Vector3(3.0f, 1.0f, 1.0f)));
    // The order of the three points decides which way the normal faces: right cross up is forward.
    EXPECT_THAT(Plane(Vector3::Zero(), Vector3::Right(), Vector3::Up()).normal, IsNear(Vector3::Forward()));

    float enter = 0.0f;
    EXPECT_TRUE(floor.Raycast(Ray(Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, -1.0f, 0.0f)), enter));
    EXPECT_THAT(enter, IsNear(4.0f));
    // The plane lies behind this ray, so the result is false, yet enter still receives the signed
    // distance 1 - 5 = -4. A parallel ray also gives false but sets 0, which lets a caller tell
    // the two apart.
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0.0f, 5.0f, 0.0f), Vector3::Up()), enter));
    EXPECT_THAT(enter, IsNear(-4.0f));
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0.0f, 5.0f, 0.0f), Vector3::Right()), enter));
    EXPECT_EQ(enter, 0.0f);
}

} // namespace
} // namespace Engine
