/*
 * Checks 3D overlaps, rays and shape sweeps through the static Physics calls against one box, one
 * sphere and one capsule. The fixture places them 3 apart on the x axis for each test, and the
 * queries run on the placed colliders without a physics step. Overlaps return colliders, casts
 * fill a RaycastHit or return a list of them, and the NonAlloc forms write into an array and
 * return how many they stored.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using PhysicsTest::Placed;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

/// A box, a sphere and a capsule apart on the x axis; the sphere is on "Ball", the capsule is a trigger.
class PhysicsQueries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // At their default sizes the box and the sphere reach 0.5 from their centres along the
        // axes, and the capsule reaches 0.5 sideways and 1 upwards; the expected numbers below
        // rest on this.
        box = Placed<BoxCollider>("Box", {0, 0, 0});
        sphere = Placed<SphereCollider>("Sphere", {3, 0, 0});
        sphere->GetSceneObject()->SetLayer(LayerMask::NameToLayer("Ball"));
        capsule = Placed<CapsuleCollider>("Capsule", {6, 0, 0});
        capsule->SetIsTrigger(true);
    }

    Runtime runtime;
    BoxCollider* box = nullptr;
    SphereCollider* sphere = nullptr;
    CapsuleCollider* capsule = nullptr;
};

TEST_F(PhysicsQueries, OverlapsFindTheShapesTheyTouch)
{
    // The gap between the box and the sphere runs from x = 0.5 to 2.5, so from its middle both are
    // exactly 1 away: a radius of 1.05 reaches both and 0.95 neither.
    EXPECT_THAT(Physics::OverlapSphere({1.5f, 0, 0}, 1.05f), ElementsAre(box, sphere));
    EXPECT_THAT(Physics::OverlapSphere({1.5f, 0, 0}, 0.95f), IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere({1.5f, 0, 0}, 1.05f, LayerMask::GetMask("Ball")), ElementsAre(sphere));
    EXPECT_THAT(Physics::OverlapBox({4.5f, 0, 0}, {1.05f, 0.1f, 0.1f}), ElementsAre(sphere, capsule));
    EXPECT_THAT(Physics::OverlapBox({1.5f, 0, 0}, {1.2f, 0.1f, 0.1f}), ElementsAre(box, sphere));
    // Turned by 90 degrees, the long side points along y, leaving x 1.4 to 1.6, inside the gap.
    EXPECT_THAT(Physics::OverlapBox({1.5f, 0, 0}, {1.2f, 0.1f, 0.1f}, Quaternion::Euler(0, 0, 90)),
                IsEmpty());
    // The query capsule's lower side is at y = 0.45, just under the tops at 0.5.
    EXPECT_THAT(Physics::OverlapCapsule({0, 1.5f, 0}, {6, 1.5f, 0}, 1.05f),
                ElementsAre(box, sphere, capsule));
    EXPECT_THAT(Physics::OverlapCapsule({0, 1.5f, 0}, {6, 1.5f, 0}, 1.05f, Physics::AllLayers,
                                        QueryTriggerInteraction::Ignore),
                ElementsAre(box, sphere));
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), ElementsAre(box)) << "starting inside";

    std::array<Collider*, 1> one{};
    // All three are in reach, but the array has room for one.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({3, 0, 0}, 10, one), 1);
    EXPECT_EQ(one[0], box);
}

TEST_F(PhysicsQueries, SweepsReportTheNearestHitWithPointNormalAndDistance)
{
    struct Case
    {
        const char* name;
        std::function<bool(RaycastHit&)> cast;
        Collider* collider;
        float distance;
        Vector3 point;
        Vector3 normal;
    };
    // The distance is how far the shape travels, not the gap between centres: the sphere of radius
    // 0.5 goes from y = 5 to 1 before touching the top at 0.5, so 4. Directions need not be unit
    // length, as the -2 shows. A sweep that starts inside a collider reports distance 0 and a
    // normal against its direction.
    const std::array<Case, 6> cases = {{
        {"Ray",
         [](RaycastHit& hit) {
             return Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit);
         },
         box,
         4.5f,
         {-0.5f, 0, 0},
         {-1, 0, 0}},
        {"RayFromAbove",
         [](RaycastHit& hit) {
             return Physics::Raycast(Ray({3, 5, 0}, {0, -1, 0}), hit);
         },
         sphere,
         4.5f,
         {3, 0.5f, 0},
         {0, 1, 0}},
        {"Sphere",
         [](RaycastHit& hit) {
             return Physics::SphereCast({3, 5, 0}, 0.5f, {0, -2, 0}, hit);
         },
         sphere,
         4.0f,
         {3, 0.5f, 0},
         {0, 1, 0}},
        {"Box",
         [](RaycastHit& hit) {
             return Physics::BoxCast({3, 5, 0}, {0.5f, 0.5f, 0.5f}, {0, -1, 0}, hit);
         },
         sphere,
         4.0f,
         {3, 0.5f, 0},
         {0, 1, 0}},
        {"Capsule",
         [](RaycastHit& hit) {
             return Physics::CapsuleCast({6, 5, 0}, {6, 6, 0}, 0.5f, {0, -1, 0}, hit);
         },
         capsule,
         3.5f,
         {6, 1, 0},
         {0, 1, 0}},
        {"StartsInside",
         [](RaycastHit& hit) {
             return Physics::SphereCast({0, 0, 0}, 0.1f, {0, 1, 0}, hit);
         },
         box,
         0.0f,
         {0, 0, 0},
         {0, -1, 0}},
    }};
    for (const Case& sweep : cases)
    {
        RaycastHit hit;
        ASSERT_TRUE(sweep.cast(hit)) << sweep.name;
        EXPECT_EQ(hit.collider, sweep.collider) << sweep.name;
        EXPECT_THAT(hit.distance, IsNear(sweep.distance, 1e-3f)) << sweep.name;
        EXPECT_THAT(hit.point, IsNear(sweep.point, 1e-3f)) << sweep.name;
        EXPECT_THAT(hit.normal, IsNear(sweep.normal, 1e-3f)) << sweep.name;
    }
}

TEST_F(PhysicsQueries, SweepsStopAtTheirLengthAndTheirMask)
{
    RaycastHit hit;
    // A leftover value makes it visible that a miss resets the record.
    hit.collider = box;

    EXPECT_FALSE(Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 4.0f));
    EXPECT_EQ(hit.collider, nullptr) << "a miss clears the record";
    EXPECT_FALSE(Physics::SphereCast({0, 5, 0}, 0.4f, {1, 0, 0}, hit));
    EXPECT_TRUE(Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit, 100, LayerMask::GetMask("Ball")));
    EXPECT_EQ(hit.collider, sphere);
}

TEST_F(PhysicsQueries, CastAllListsEveryColliderOnTheWayNearestFirst)
{
    std::vector<RaycastHit> hits = Physics::SphereCastAll({-5, 0, 0}, 0.25f, {1, 0, 0});
    std::vector<RaycastHit> untriggered = Physics::RaycastAll(
        Ray({-5, 0, 0}, {1, 0, 0}), 100, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    std::array<RaycastHit, 2> two;

    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, box);
    EXPECT_EQ(hits[1].collider, sphere);
    EXPECT_EQ(hits[2].collider, capsule);
    // The capsule's side is at x = 5.5 and the swept sphere leads by 0.25, so the travel is 5.5 -
    // 0.25 + 5 = 10.25.
    EXPECT_THAT(hits[2].distance, IsNear(10.25f, 1e-3f));
    EXPECT_EQ(untriggered.size(), 2u);
    EXPECT_EQ(Physics::BoxCastNonAlloc({-5, 0, 0}, {0.1f, 0.1f, 0.1f}, {1, 0, 0}, two), 2);
    EXPECT_EQ(two[1].collider, sphere);
}

TEST_F(PhysicsQueries, DisabledAndDestroyedCollidersAreNotFound)
{
    sphere->SetEnabled(false);
    Object::Destroy(capsule->GetSceneObject());

    // No step runs between the changes and the query, so both must take effect at once.
    EXPECT_THAT(Physics::OverlapSphere({3, 0, 0}, 10), ElementsAre(box));
}

} // namespace
