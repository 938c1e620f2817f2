/*
 * Checks the world bounds and closest points of 3D box, sphere and capsule colliders under scale,
 * rotation and local settings. Each row of a table builds one placed collider, and a single test
 * body compares its measurements with the row's. No physics step runs, so the results come
 * straight from the transform and the collider's settings.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Engine;
using PhysicsTest::Placed;

namespace
{

// One row of the table. Bounds are written as centre and full size, so {2, 4, 6} means extents of
// 1, 2 and 3.
struct ShapeCase
{
    const char* name;
    // Runs inside the test body and not while the table is built, because the objects it creates
    // need the fixture's Runtime.
    std::function<Collider*()> make;
    Bounds bounds;
    /// A point outside and the collider's point nearest to it.
    Vector3 outside;
    Vector3 nearest;
};

class ColliderShape : public ::testing::TestWithParam<ShapeCase>
{
protected:
    // As a fixture member it exists before the test body calls make and lives until the checks are
    // done.
    Runtime runtime;
};

TEST_P(ColliderShape, MeasuresItsWorldShapeFromItsTransform)
{
    const ShapeCase& shape = GetParam();
    Collider* collider = shape.make();

    Bounds bounds = collider->GetBounds();
    EXPECT_THAT(bounds.center, IsNear(shape.bounds.center));
    EXPECT_THAT(bounds.extents, IsNear(shape.bounds.extents));
    EXPECT_THAT(collider->ClosestPoint(shape.outside), IsNear(shape.nearest));
    // A point inside is returned unchanged and not pushed to the surface. This needs rows whose
    // bounds centre lies inside the shape.
    EXPECT_THAT(collider->ClosestPoint(shape.bounds.center), IsNear(shape.bounds.center)) << "inside";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ColliderShape,
    ::testing::Values(
        ShapeCase{"ScaledBox",
                  [] {
                      return Placed<BoxCollider>("Box", {1, 2, 3}, {2, 4, 6});
                  },
                  Bounds({1, 2, 3}, {2, 4, 6}),
                  {5, 2, 3},
                  {2, 2, 3}},
        ShapeCase{"TurnedBox",
                  [] {
                      // The scale stretches the box to 2 along its own x, and the quarter turn
                      // about z points that side up, so the bounds are 1 x 2 x 1.
                      return Placed<BoxCollider>("Box", {0, 0, 0}, {2, 1, 1}, Quaternion::Euler(0, 0, 90));
                  },
                  Bounds({0, 0, 0}, {1, 2, 1}),
                  {0, 5, 0},
                  {0, 1, 0}},
        ShapeCase{"BoxWithCenter",
                  []
                  {
                      auto* box = Placed<BoxCollider>("Box", {0, 0, 0}, {2, 2, 2});
                      // The centre is in local units: 1 times the scale of 2 puts it at x = 2 in
                      // the world.
                      box->SetCenter({1, 0, 0});
                      return box;
                  },
                  Bounds({2, 0, 0}, {2, 2, 2}),
                  {2, 0, 4},
                  {2, 0, 1}},
        ShapeCase{"SphereTakesTheLargestScale",
                  [] {
                      // A sphere stays round and takes the largest scale: 0.5 * 3 = 1.5, which is
                      // also the z of its nearest point.
                      return Placed<SphereCollider>("Sphere", {0, 1, 0}, {1, 2, 3});
                  },
                  Bounds({0, 1, 0}, {3, 3, 3}),
                  {0, 1, 10},
                  {0, 1, 1.5f}},
        ShapeCase{"UprightCapsule",
                  [] {
                      // The defaults are a height of 2, round ends included, and a radius of 0.5,
                      // so the top is at y = 1.
                      return Placed<CapsuleCollider>("Capsule", {0, 0, 0});
                  },
                  Bounds({0, 0, 0}, {1, 2, 1}),
                  {0, 5, 0},
                  {0, 1, 0}},
        ShapeCase{"LyingCapsule",
                  []
                  {
                      auto* capsule = Placed<CapsuleCollider>("Capsule", {0, 0, 0}, {2, 1, 1});
                      // Direction 0 lays the capsule along x, where the scale of 2 turns the
                      // height of 3 into 6. The thickness follows the other axes and stays 1.
                      capsule->SetDirection(0);
                      capsule->SetHeight(3);
                      return capsule;
                  },
                  Bounds({0, 0, 0}, {6, 1, 1}),
                  {0, 3, 0},
                  {0, 0.5f, 0}},
        ShapeCase{"CapsuleShorterThanWideIsASphere",
                  []
                  {
                      auto* capsule = Placed<CapsuleCollider>("Capsule", {0, 0, 0});
                      // The height is less than the diameter of 1, so the shape becomes a sphere
                      // of radius 0.5 and does not shrink to the height.
                      capsule->SetHeight(0.5f);
                      return capsule;
                  },
                  Bounds({0, 0, 0}, {1, 1, 1}),
                  {0, 3, 0},
                  {0, 0.5f, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
