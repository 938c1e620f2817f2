/*
 * Checks 2D raycasts, overlap queries, collider distances and the layer collision matrix through
 * the static Physics2D calls. The query tests share a fixture that rebuilds three unit boxes for
 * each test, and they query the colliders where they were placed, with no physics step in between.
 * The two tests outside the fixture build their own Runtime and advance it, because they watch the
 * layer matrix act on simulated contacts. Layers are looked up by name, so the project's layer
 * settings must define the names used here.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace PhysicsTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

/// Three boxes on a line at x = 2, 4 and 6: "Default", "Ball" and a trigger on "Tile Rotation".
class Physics2DQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Box takes a full size, so a unit box at x = 2 spans 1.5 to 2.5, and the gaps between
        // neighbours are 1 wide.
        near = Box({2, 0}, {1, 1});
        middle = Box({4, 0}, {1, 1});
        middle->GetSceneObject()->SetLayer(LayerMask::NameToLayer("Ball"));
        far = Box({6, 0}, {1, 1});
        far->GetSceneObject()->SetLayer(LayerMask::NameToLayer("Tile Rotation"));
        far->SetIsTrigger(true);
    }

    Runtime runtime;
    BoxCollider2D* near = nullptr;
    BoxCollider2D* middle = nullptr;
    BoxCollider2D* far = nullptr;
};

TEST_F(Physics2DQueries, RaycastFindsTheNearestHitOnTheMaskWithinItsLength)
{
    struct Case
    {
        const char* name;
        Vector2 origin;
        float distance;
        int mask;
        Collider2D* expected;
        float expectedDistance;
    };
    // The first two boxes' left faces are at x = 1.5 and 3.5. A length of 1.5 ends exactly on the
    // first face and still counts, 1.4 falls short, and a start inside a box reports distance 0.
    const std::array<Case, 5> cases = {{
        {"Nearest", {0, 0}, 100, Physics2D::DefaultRaycastLayers, near, 1.5f},
        {"MaskSkipsDefault", {0, 0}, 100, LayerMask::GetMask("Ball", "Tile Rotation"), middle, 3.5f},
        {"TooShort", {0, 0}, 1.4f, Physics2D::DefaultRaycastLayers, nullptr, 0},
        {"EndsOnTheSurface", {0, 0}, 1.5f, Physics2D::DefaultRaycastLayers, near, 1.5f},
        {"StartsInside", {2.2f, 0.1f}, 100, Physics2D::DefaultRaycastLayers, near, 0},
    }};
    for (const Case& query : cases)
    {
        RaycastHit2D hit = Physics2D::Raycast(query.origin, {1, 0}, query.distance, query.mask);
        EXPECT_EQ(hit.collider, query.expected) << query.name;
        if (hit)
        {
            EXPECT_THAT(hit.distance, IsNear(query.expectedDistance)) << query.name;
        }
    }
}

TEST_F(Physics2DQueries, RaycastHitCarriesPointNormalAndDistance)
{
    // The direction has length 2, yet the distance comes back in world units: from y = 3 to the
    // top face at 0.5 is 2.5.
    RaycastHit2D fromOutside = Physics2D::Raycast({2, 3}, {0, -2});
    RaycastHit2D fromInside = Physics2D::Raycast({4, 0}, {0, 1});

    EXPECT_THAT(fromOutside.point, IsNear(Vector2(2, 0.5f)));
    EXPECT_THAT(fromOutside.normal, IsNear(Vector2(0, 1)));
    EXPECT_THAT(fromOutside.distance, IsNear(2.5f));
    EXPECT_EQ(fromInside.collider, middle);
    EXPECT_THAT(fromInside.point, IsNear(Vector2(4, 0)));
    // For a ray that starts inside, the normal is the reversed ray direction and the point is the
    // origin.
    EXPECT_THAT(fromInside.normal, IsNear(Vector2(0, -1)));
    EXPECT_EQ(fromInside.distance, 0.0f);
}

TEST_F(Physics2DQueries, RaycastAllListsEveryColliderOnceNearestFirst)
{
    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({3, 0}, {1, 0});

    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, middle);
    EXPECT_EQ(hits[1].collider, far);
    EXPECT_THAT(hits[1].distance, IsNear(2.5f));
    EXPECT_THAT(Physics2D::RaycastAll({2, 0}, {-1, 0}).size(), 1u) << "only the box it starts in";
    EXPECT_THAT(Physics2D::RaycastAll({0, 0}, {0, 0}), IsEmpty());
}

TEST_F(Physics2DQueries, RaysOfNoLengthOrCutShortAtTheirOriginStillFindTheColliderTheyStartIn)
{
    // The circle's edge runs through the origin inside the near box, so a ray into it hits it at once.
    Place("Circle", {2.5f, 0})->AddComponent<CircleCollider2D>()->SetRadius(0.25f);

    EXPECT_EQ(Physics2D::Raycast({2.25f, 0}, {1, 0}, 0.0f).collider, near);
    EXPECT_EQ(Physics2D::Raycast({2.25f, 0}, {1, 0}, 1.0f).collider, near) << "the lower id of the two at 0";
    EXPECT_EQ(Physics2D::RaycastAll({2.25f, 0}, {1, 0}, 1.0f).size(), 2u);
}

TEST_F(Physics2DQueries, SettingsDecideOnTriggersAndOnRaysThatStartInside)
{
    Physics2D::Settings().queriesHitTriggers = false;
    Physics2D::Settings().queriesStartInColliders = false;

    // From x = 5 the only box ahead is the trigger, so the ray now finds nothing.
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {1, 0}).collider, nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({6, 0}), nullptr);
    // The ray starts inside near, which is now passed over, so the hit is the next box.
    EXPECT_EQ(Physics2D::Raycast({2, 0}, {1, 0}).collider, middle);
}

TEST_F(Physics2DQueries, OverlapsFindWhatTheirShapeTouchesOnTheMask)
{
    int all = Physics2D::AllLayers;
    int ball = LayerMask::GetMask("Ball");
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 0.4f}, all), middle);
    EXPECT_EQ(Physics2D::OverlapPoint({4.4f, 0.6f}, all), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({4, 0}, LayerMask::GetMask("Default")), nullptr);
    EXPECT_THAT(Physics2D::OverlapCircleAll({3, 0}, 0.6f, all), ElementsAre(near, middle));
    EXPECT_THAT(Physics2D::OverlapCircleAll({3, 0}, 0.6f, ball), ElementsAre(middle));
    // The size is full width and height. Unturned, the box spans y 1.5 to 2.5 and stays above the
    // row; turned by 90 degrees it spans x 3.5 to 4.5 and y -0.5 to 4.5, which reaches middle
    // alone.
    EXPECT_THAT(Physics2D::OverlapBoxAll({4, 2}, {5, 1}, 0, all), IsEmpty());
    EXPECT_THAT(Physics2D::OverlapBoxAll({4, 2}, {5, 1}, 90, all), ElementsAre(middle));
    // The two corners need not be given lowest first; here the first is the lower right one.
    EXPECT_THAT(Physics2D::OverlapAreaAll({7, -1}, {1.9f, 1}, all), ElementsAre(near, middle, far));
    EXPECT_EQ(Physics2D::OverlapArea({3.4f, -1}, {2.6f, 1}, all), nullptr);

    std::array<Collider2D*, 2> results{};
    EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({4, 0}, {10, 1}, 0, results, all), 2);
    EXPECT_THAT(results, ElementsAre(near, middle));
}

TEST_F(Physics2DQueries, OverlapStartingInsideAColliderFindsIt)
{
    // Each shape lies wholly within the box, so no outlines cross and containment alone must count
    // as overlap.
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 0.1f), near);
    EXPECT_EQ(Physics2D::OverlapBox({2, 0}, {0.2f, 0.2f}, 45), near);
    EXPECT_EQ(Physics2D::OverlapArea({1.9f, -0.1f}, {2.1f, 0.1f}), near);
}

TEST_F(Physics2DQueries, DistanceMeasuresTheGapBetweenColliders)
{
    ColliderDistance2D gap = Physics2D::Distance(near, middle);

    EXPECT_TRUE(gap.isValid);
    EXPECT_FALSE(gap.isOverlapped);
    EXPECT_THAT(gap.distance, IsNear(1.0f));
    EXPECT_THAT(gap.normal, IsNear(Vector2(1, 0)));
    EXPECT_THAT(gap.pointA.x, IsNear(2.5f));
    EXPECT_THAT(gap.pointB.x, IsNear(3.5f));
    EXPECT_FALSE(Physics2D::Distance(near, nullptr).isValid);
}

TEST_F(Physics2DQueries, OverlappingCollidersAreApartByMinusTheirDepth)
{
    struct Case
    {
        const char* name;
        Collider2D* a;
        Collider2D* b;
        float distance;
        Vector2 normal;
    };
    Collider2D* box = Box({2.5f, 0}, {1, 1});
    Collider2D* circle = Ball({2.6f, 0})->GetComponent<CircleCollider2D>();
    Collider2D* otherCircle = Ball({2.9f, 0})->GetComponent<CircleCollider2D>();
    Collider2D* edge = Edge({{2, -1}, {2, 1}});
    // Depth is given as a negative distance. The boxes span 1.5 to 2.5 and 2 to 3, so -0.5; the
    // circles are 0.3 apart with radii adding to 0.5, so -0.2. The normal points from a to b, so
    // swapping the arguments flips it.
    const std::array<Case, 5> cases = {{
        {"TwoBoxes", near, box, -0.5f, {1, 0}},
        {"BoxAndCircle", near, circle, -0.15f, {1, 0}},
        {"CircleAndBox", circle, near, -0.15f, {-1, 0}},
        {"TwoCircles", circle, otherCircle, -0.2f, {1, 0}},
        {"EdgeThroughABox", edge, near, -0.5f, {1, 0}},
    }};
    for (const Case& pair : cases)
    {
        ColliderDistance2D overlap = Physics2D::Distance(pair.a, pair.b);
        EXPECT_TRUE(overlap.isOverlapped) << pair.name;
        EXPECT_THAT(overlap.distance, IsNear(pair.distance)) << pair.name;
        EXPECT_THAT(overlap.normal, IsNear(pair.normal)) << pair.name;
        // As the distance is negative, pointB lies behind pointA along the normal, by 0.5 for the
        // two boxes.
        EXPECT_THAT(overlap.pointB - overlap.pointA, IsNear(overlap.normal * overlap.distance)) << pair.name;
    }
}

TEST(Physics2D, LayerMatrixDecidesWhetherABallLandsOnAFloor)
{
    struct Case
    {
        bool collide;
        float expectedY;
    };
    for (Case layers : {Case{true, 0.75f}, Case{false, -10.0f}})
    {
        // A Runtime per case keeps the matrix set for one case from reaching the next.
        Runtime runtime;
        int ball = LayerMask::NameToLayer("Ball");
        int floor = LayerMask::NameToLayer("Object Rotation Blocker");
        Physics2D::SetLayerCollision(ball, floor, layers.collide);
        Box({0, 0}, {4, 1})->GetSceneObject()->SetLayer(floor);
        Rigidbody2D* body = Ball({0, 2});
        body->GetSceneObject()->SetLayer(ball);

        runtime.AdvancePhysicsSteps(60);

        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(floor, ball), !layers.collide);
        if (layers.collide)
        {
            // A resting ball's centre is at the floor's top plus its radius: 0.5 + 0.25 = 0.75.
            EXPECT_THAT(body->Position().y, IsNear(layers.expectedY, 0.02f));
        }
        else
        {
            EXPECT_LT(body->Position().y, layers.expectedY);
        }
    }
}

TEST(Physics2D, LayerChangedWhileTouchingTakesEffectAtTheNextStep)
{
    Runtime runtime;
    int ball = LayerMask::NameToLayer("Ball");
    int floor = LayerMask::NameToLayer("Object Rotation Blocker");
    Physics2D::IgnoreLayerCollision(ball, floor);
    // The floor starts on its default layer, so the ignored pair does not apply yet and the ball
    // can rest on it.
    auto* ground = Box({0, 0}, {4, 1});
    Rigidbody2D* body = Ball({0, 0.75f});
    body->GetSceneObject()->SetLayer(ball);
    runtime.AdvancePhysicsSteps(30);
    ASSERT_THAT(body->Position().y, IsNear(0.75f, 0.02f));

    // The contact already exists at this point, so the new layer must act on a live pair, not just
    // on new ones.
    ground->GetSceneObject()->SetLayer(floor);
    runtime.AdvancePhysicsSteps(30);

    EXPECT_LT(body->Position().y, 0.0f);
}

} // namespace
