/*
 * Checks the GJK distance and sweep queries on shapes whose answers follow from plain geometry.
 * Boxes take half extents, and a box turned 45 degrees about z reaches sqrt(0.5) along x instead
 * of 0.5. The scenes are built from free-standing shapes, so no Runtime or collider takes part.
 */
#include "engine/physics/ConvexShape3D.h"
#include "engine/physics/Gjk3D.h"
#include "tests/support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Engine;

namespace
{

TEST(Gjk3D, DistanceBetweenTurnedBoxesMatchesTheirGeometry)
{
    ConvexShape3D upright = ConvexShape3D::Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
    ConvexShape3D diamond = ConvexShape3D::Box({2, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45));
    ConvexShape3D touching =
        ConvexShape3D::Box({1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45));

    ShapeDistance3D gap = Gjk3D::Distance(upright, diamond);

    EXPECT_FALSE(gap.overlapped);
    EXPECT_THAT(gap.distance, IsNear(1.5f - std::sqrt(0.5f), 1e-4f));
    EXPECT_THAT(gap.pointA.x, IsNear(0.5f, 1e-4f));
    // The closest features are a face and an edge parallel to z, so a whole stretch of z values is
    // equally near; comparing pointB.z with itself leaves it open.
    EXPECT_THAT(gap.pointB, IsNear(Vector3(2 - std::sqrt(0.5f), 0, gap.pointB.z), 1e-4f));
    EXPECT_THAT(gap.normal, IsNear(Vector3(1, 0, 0), 1e-4f));
    EXPECT_TRUE(Gjk3D::Distance(upright, touching).overlapped);
}

TEST(Gjk3D, SweptBoxesMeetWhereTheirOutlinesTouch)
{
    ConvexShape3D moving = ConvexShape3D::Box({-3, 0, 0}, {0.5f, 0.5f, 0.5f});
    ConvexShape3D diamond = ConvexShape3D::Box({2, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45));
    ConvexShape3D lyingCapsule = ConvexShape3D::Capsule({-1, 3, 0}, {1, 3, 0}, 0.5f);

    std::optional<ShapeCast3D> edge = Gjk3D::Cast(moving, {1, 0, 0}, 100, diamond);
    std::optional<ShapeCast3D> face = Gjk3D::Cast(lyingCapsule, {0, -1, 0}, 100, moving.Moved({3, 0, 0}));

    ASSERT_TRUE(edge);
    // The box's front starts at -2.5 and the diamond's edge is at about 1.293, so the travel is
    // about 3.793.
    EXPECT_THAT(edge->distance, IsNear(2 - std::sqrt(0.5f) + 2.5f, 1e-3f));
    EXPECT_THAT(edge->point.x, IsNear(2 - std::sqrt(0.5f), 1e-3f));
    EXPECT_THAT(edge->normal, IsNear(Vector3(-1, 0, 0), 1e-3f));
    ASSERT_TRUE(face);
    EXPECT_THAT(face->distance, IsNear(2.0f, 1e-3f));
    EXPECT_THAT(face->normal, IsNear(Vector3(0, 1, 0), 1e-3f));
    EXPECT_FALSE(Gjk3D::Cast(moving, {0, 1, 0}, 100, diamond)) << "moving away";
}

} // namespace
