/*
 * Checks how 2D colliders turn their settings into world-space shapes, which body they belong to,
 * and when changes to objects reach physics queries. Tests create a Runtime first, build objects
 * under it with the shared scene helpers, and then ask the collider or Physics2D. Timing is part
 * of what is tested: transform changes reach queries after the next physics step, while disabling
 * a body or destroying a collider shows at once. Two parameterized suites run one test body over
 * tables of shapes and of changes.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Engine;
using namespace PhysicsTest;
using ::testing::ElementsAre;

namespace
{

// Compares a collider's bounds in the plane alone, as converting to Vector2 drops z. The tolerance
// of 1e-4 leaves room for rounding at world positions such as (10, 20).
void ExpectBounds(const Collider2D& collider, const Vector2& min, const Vector2& max)
{
    Bounds bounds = collider.GetBounds();
    EXPECT_THAT(Vector2(bounds.Min()), IsNear(min, 1e-4f));
    EXPECT_THAT(Vector2(bounds.Max()), IsNear(max, 1e-4f));
}

// One row of the shape table. The bounds are relative to the object's position, and the test adds
// that position before comparing.
struct ShapeCase
{
    // Becomes the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits or underscores.
    const char* name;
    // Adds the collider to the given object and returns it. The object owns the component, so the
    // test never frees it.
    std::function<Collider2D*(SceneObject&)> make;
    Vector3 scale;
    Vector2 min;
    Vector2 max;
    // Expected ShapeCount(), which can be more than one for a single collider and 0 when there is
    // nothing to build.
    int shapes;
};

class Collider2DShape : public ::testing::TestWithParam<ShapeCase>
{
};

// Places the object away from the origin, so bounds left in local space would not match. The case
// then adds and sets up its collider, and the count and bounds are read without running a physics
// step.
TEST_P(Collider2DShape, BuildsItsOutlineInWorldSpaceWithTheObjectsScale)
{
    const ShapeCase& shape = GetParam();
    Runtime runtime;
    SceneObject* object = Place("Shape", {10.0f, 20.0f});
    // The scale is set before the collider exists, so this covers building with a scale. Changing
    // the scale of a live collider is covered by the "Scaled" rebuild case.
    object->GetTransform()->SetLocalScale(shape.scale);
    Collider2D* collider = shape.make(*object);

    EXPECT_EQ(collider->ShapeCount(), shape.shapes);
    ExpectBounds(*collider, Vector2(10, 20) + shape.min, Vector2(10, 20) + shape.max);
}

// Shapes left at their defaults show the base sizes: the box is 1 x 1, so a scale of (2, 3) gives
// half sizes 1 and 1.5. The circle has radius 0.5 and takes the larger of the scales 1 and 2, so
// it stays round with radius 1. The upright capsule is 0.5 wide and 1 high and counts as three
// shapes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Collider2DShape,
    ::testing::Values(ShapeCase{"BoxWithOffset",
                                [](SceneObject& o)
                                {
                                    auto* box = o.AddComponent<BoxCollider2D>();
                                    box->SetSize({2, 1});
                                    // The offset moves the centre to x = 1, so a width of 2 spans
                                    // 0 to 2.
                                    box->SetOffset({1, 0});
                                    return box;
                                },
                                {1, 1, 1},
                                {0, -0.5f},
                                {2, 0.5f},
                                1},
                      ShapeCase{"ScaledBox",
                                [](SceneObject& o) { return o.AddComponent<BoxCollider2D>(); },
                                {2, 3, 1},
                                {-1, -1.5f},
                                {1, 1.5f},
                                1},
                      ShapeCase{"CircleTakesTheLargerScale",
                                [](SceneObject& o) { return o.AddComponent<CircleCollider2D>(); },
                                {1, 2, 1},
                                {-1, -1},
                                {1, 1},
                                1},
                      ShapeCase{"VerticalCapsule",
                                [](SceneObject& o) { return o.AddComponent<CapsuleCollider2D>(); },
                                {1, 1, 1},
                                {-0.25f, -0.5f},
                                {0.25f, 0.5f},
                                3},
                      ShapeCase{"HorizontalCapsule",
                                [](SceneObject& o)
                                {
                                    auto* capsule = o.AddComponent<CapsuleCollider2D>();
                                    capsule->SetSize({2, 1});
                                    // Without this the capsule is vertical, and a size of 2 x 1
                                    // would be no longer than wide, the case that falls back to a
                                    // circle.
                                    capsule->SetDirection(CapsuleDirection2D::Horizontal);
                                    return capsule;
                                },
                                {1, 1, 1},
                                {-1, -0.5f},
                                {1, 0.5f},
                                3},
                      ShapeCase{"CapsuleNoLongerThanWideIsACircle",
                                [](SceneObject& o)
                                {
                                    auto* capsule = o.AddComponent<CapsuleCollider2D>();
                                    // With height equal to width no straight part is left between
                                    // the round ends, so a single circle replaces the three
                                    // shapes.
                                    capsule->SetSize({1, 1});
                                    return capsule;
                                },
                                {1, 1, 1},
                                {-0.5f, -0.5f},
                                {0.5f, 0.5f},
                                1},
                      ShapeCase{"ConcavePolygonInConvexPieces",
                                [](SceneObject& o)
                                {
                                    auto* polygon = o.AddComponent<PolygonCollider2D>();
                                    // An L shape with its inward corner at (1, 1). It must be cut
                                    // into convex pieces, and two are enough.
                                    polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
                                    return polygon;
                                },
                                {1, 1, 1},
                                {0, 0},
                                {2, 2},
                                2},
                      ShapeCase{"ClockwisePolygon",
                                [](SceneObject& o)
                                {
                                    auto* polygon = o.AddComponent<PolygonCollider2D>();
                                    // These points run clockwise, while the L shape above runs
                                    // counter-clockwise. Either winding must give a solid shape.
                                    polygon->SetPoints({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
                                    return polygon;
                                },
                                {1, 1, 1},
                                {0, 0},
                                {1, 1},
                                1},
                      ShapeCase{"EdgeSegmentPerNeighbours",
                                [](SceneObject& o)
                                {
                                    auto* edge = o.AddComponent<EdgeCollider2D>();
                                    // Three points give two segments, one between each pair of
                                    // neighbours. The line is not closed back to the first point.
                                    edge->SetPoints({{-1, 0}, {0, 1}, {1, 0}});
                                    return edge;
                                },
                                {1, 1, 1},
                                {-1, 0},
                                {1, 1},
                                2},
                      ShapeCase{"FlatBoxMakesNoShape",
                                [](SceneObject& o)
                                {
                                    auto* box = o.AddComponent<BoxCollider2D>();
                                    // With no height there is no area, so no shape is made and the
                                    // bounds shrink to the object's position.
                                    box->SetSize({1, 0});
                                    return box;
                                },
                                {1, 1, 1},
                                {0, 0},
                                {0, 0},
                                0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The L shape fills its 2 x 2 bounds except for the upper right quarter. A point in that notch
// tells the real outline apart from the bounds or a convex hull, whose slanted edge passes exactly
// through (1.5, 1.5)'s side of the corner.
TEST(Collider2D, ConcavePolygonHoldsItsArmsButNotItsNotch)
{
    Runtime runtime;
    auto* polygon = Place("L", {})->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});

    EXPECT_TRUE(polygon->OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(polygon->OverlapPoint({0.5f, 1.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({1.5f, 1.5f}));
}

// Builds a board with a body, a pipe two levels below it, a ball with its own body under the same
// board, and a box with no parent. The search for a body goes up from the collider's own object,
// through the tile that has none, and stops at the first one found.
TEST(Collider2D, BelongsToTheNearestBodyAtOrAboveItsObject)
{
    Runtime runtime;
    SceneObject* board = SceneObject::Create("Board");
    auto* boardBody = board->AddComponent<Rigidbody2D>();
    SceneObject* tile = Place("Tile", {1, 0}, board);
    auto* pipe = Box({0, 0}, {1, 1}, tile);
    Rigidbody2D* ball = Ball({1, 2}, 0.25f, board);
    auto* loose = Box({5, 5}, {1, 1});

    EXPECT_EQ(pipe->AttachedRigidbody(), boardBody);
    EXPECT_EQ(ball->GetComponent<Collider2D>()->AttachedRigidbody(), ball);
    EXPECT_EQ(loose->AttachedRigidbody(), nullptr);
    // The ball's collider is also below the board but is missing here, because its own body is
    // nearer.
    EXPECT_THAT(boardBody->GetAttachedColliders(), ElementsAre(pipe));

    // Immediate destruction is used because the next checks expect the link to be gone without a
    // step in between.
    Object::DestroyImmediate(boardBody);
    EXPECT_EQ(pipe->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(pipe->IsSimulated()) << "without a body above it the pipe is static";
}

// No step runs in this test, so both switching the body off and switching it on must reach queries
// directly. The pipe itself stays enabled throughout.
TEST(Collider2D, DisabledBodyTakesItsCollidersOutOfTheSimulation)
{
    Runtime runtime;
    SceneObject* board = SceneObject::Create("Board");
    auto* body = board->AddComponent<Rigidbody2D>();
    auto* pipe = Box({0, 0}, {1, 1}, board);

    body->SetEnabled(false);
    EXPECT_FALSE(pipe->IsSimulated());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

    body->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), pipe);
}

// One row of the change table: an edit to the tile or the board above it, with one point that must
// hit afterwards and one that must miss.
struct RebuildCase
{
    const char* name;
    std::function<void(SceneObject& tile, SceneObject& board)> change;
    /// Where a query finds the pipe after the change, and where it no longer does.
    Vector2 hitAt;
    Vector2 missAt;
};

class Collider2DRebuild : public ::testing::TestWithParam<RebuildCase>
{
};

// Runs one change on a pipe that sits below a tile, which sits below a board with the body. The
// miss point catches a stale shape left at the old place, which the hit point alone would not
// notice.
TEST_P(Collider2DRebuild, ShapeFollowsItsObjectAfterTheNextStep)
{
    Runtime runtime;
    SceneObject* board = SceneObject::Create("Board");
    // A kinematic body is not pulled by gravity, so the step leaves the board where the change put
    // it.
    board->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    SceneObject* tile = Place("Tile", {0, 0}, board);
    auto* pipe = Box({0, 0}, {1, 1}, tile);
    // Confirms that the pipe can be found at the origin before the change, so a later miss there
    // comes from the change.
    ASSERT_EQ(Physics2D::OverlapPoint({0, 0}), pipe);

    GetParam().change(*tile, *board);
    runtime.AdvancePhysicsSteps(1);

    EXPECT_EQ(Physics2D::OverlapPoint(GetParam().hitAt), pipe);
    EXPECT_EQ(Physics2D::OverlapPoint(GetParam().missAt), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Changes, Collider2DRebuild,
                         ::testing::Values(RebuildCase{"MovedAgainstItsBody",
                                                       [](SceneObject& tile, SceneObject&) {
                                                           // The body stays put while the collider moves
                                                           // relative to it, so moving the body's pose alone
                                                           // would not be enough.
                                                           tile.GetTransform()->SetLocalPosition({3, 0, 0});
                                                       },
                                                       {3, 0},
                                                       {0, 0}},
                                           RebuildCase{
                                               "TurnedAgainstItsBody",
                                               [](SceneObject& tile, SceneObject&)
                                               {
                                                   // The pipe first moves to (1, 0) inside the tile,
                                                   // and turning the tile by 90 degrees then carries it
                                                   // to (0, 1).
                                                   tile.Child(0)->GetTransform()->SetLocalPosition({1, 0, 0});
                                                   tile.GetTransform()->SetLocalEulerAngles({0, 0, 90});
                                               },
                                               {0, 1},
                                               {1, 0}},
                                           RebuildCase{"Scaled",
                                                       [](SceneObject& tile, SceneObject&) {
                                                           // The half width grows from 0.5 to 2, so 1.9 is
                                                           // inside. The half height stays 0.5, so 0.6 is
                                                           // outside.
                                                           tile.GetTransform()->SetLocalScale({4, 1, 1});
                                                       },
                                                       {1.9f, 0},
                                                       {0, 0.6f}},
                                           RebuildCase{"SwitchedOffAndOn",
                                                       [](SceneObject& tile, SceneObject&)
                                                       {
                                                           tile.SetActive(false);
                                                           // The move happens while the tile is inactive, so
                                                           // switching it back on must use the new position and
                                                           // not the one from before.
                                                           tile.GetTransform()->SetLocalPosition({-3, 0, 0});
                                                           tile.SetActive(true);
                                                       },
                                                       {-3, 0},
                                                       {0, 0}},
                                           RebuildCase{"BodyMovedByItsTransform",
                                                       [](SceneObject&, SceneObject& board) {
                                                           // Here the body's own object moves, and the pipe
                                                           // must follow although nothing changed between it
                                                           // and the body.
                                                           board.GetTransform()->SetPosition({0, 5, 0});
                                                       },
                                                       {0, 5},
                                                       {0, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A collider without a body still has to follow its parents. Turning the board by 90 degrees
// carries the pipe from (2, 0) to (0, 2), and this shows in queries after the step, not before it.
TEST(Collider2D, StaticCollidersFollowTheirTransformEachStep)
{
    Runtime runtime;
    SceneObject* board = SceneObject::Create("Board");
    auto* pipe = Box({2, 0}, {1, 1}, board);
    runtime.AdvancePhysicsSteps(1);

    board->GetTransform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr) << "queries see the poses of the last step";
    runtime.AdvancePhysicsSteps(1);

    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), pipe);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    // Following the transform must not leave an extra body behind in the world.
    EXPECT_EQ(PhysicsWorld2D::Current().BodyCount(), 1);
}

TEST(Collider2D, DestroyedColliderDropsOutOfQueriesAtOnce)
{
    Runtime runtime;
    auto* pipe = Box({0, 0}, {1, 1});

    // No step separates this call from the first query. The second query, after a step, makes sure
    // that stepping does not bring the shape back.
    Object::Destroy(pipe);

    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    runtime.AdvancePhysicsSteps(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}

} // namespace
