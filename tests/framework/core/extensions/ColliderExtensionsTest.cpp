/*
 * Checks the measures, overlap and cast queries and setters for colliders, with the objects of
 * each test placed in a runtime of its own. Queries see the colliders placed so far in the same
 * test, so positions are chosen to keep the others out of reach. Calls through a plain Collider
 * pick the shape at run time and wrap their lists in an optional, because the kind may be
 * unsupported. Calls on a concrete kind return the lists directly.
 */
#include "framework/core/extensions/ColliderExtensions.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/math/Quaternion.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;
using Zemu::Axis;
using Zemu::Extensions::ColliderExtensions;

/// A collider kind the queries do not support.
class MeshLikeCollider : public Collider
{
public:
    static void Describe(TypeBuilder<MeshLikeCollider>&) {}
    // A unit box around the object's position that ignores scale and rotation; its centre is the
    // point the unsupported-kind test expects back.
    ConvexShape3D WorldShape() const override
    {
        return ConvexShape3D::Box(GetTransform()->Position(), Vector3::One(), Quaternion::Identity());
    }
};

class ColliderExtensionsTest : public ::testing::Test
{
protected:
    // Creates an object, sets its position and local scale, and only then adds the collider. The
    // returned pointer belongs to the new object, so the caller must not delete it.
    template <class C>
    C* Placed(const Vector3& position, const Vector3& scale = Vector3::One())
    {
        SceneObject* object = SceneObject::Create("c");
        object->GetTransform()->SetPosition(position);
        object->GetTransform()->SetLocalScale(scale);
        return object->AddComponent<C>();
    }

    Runtime runtime;
};

TEST_F(ColliderExtensionsTest, MeasuresFollowLocalScaleAndRotation)
{
    auto* sphere = Placed<SphereCollider>({1, 2, 3}, {1, 2, 3});
    sphere->SetRadius(1);
    sphere->SetCenter({1, 1, 1});
    // The scale is (1, 2, 3), yet the expected radius is 2: the largest factor, 3 on z, is not
    // applied.
    EXPECT_FLOAT_EQ(ColliderExtensions::GetScaledRadius(*sphere), 2);
    // The local centre is scaled before the position is added: (1, 1, 1) * (1, 2, 3) + (1, 2, 3) =
    // (2, 4, 6).
    EXPECT_EQ(ColliderExtensions::GetWorldSpaceCenter(*sphere), Vector3(2, 4, 6));

    auto* box = Placed<BoxCollider>({0, 0, 0}, {2, 1, 4});
    box->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    box->SetCenter({1, 0, 0});
    EXPECT_EQ(ColliderExtensions::GetHalfExtents(*box), Vector3(1, 0.5f, 2));
    // The local centre (1, 0, 0) is scaled to (2, 0, 0) and then turned by 90 degrees about y,
    // which lands at (0, 0, -2). The half extents above follow the scale but not the rotation.
    EXPECT_THAT(ColliderExtensions::GetWorldSpaceCenter(*box), IsNear(Vector3(0, 0, -2)));

    auto* controller = Placed<CharacterController>({0, 0, 0}, {1, 3, 1});
    controller->SetRadius(1);
    controller->SetHeight(4);
    EXPECT_FLOAT_EQ(ColliderExtensions::GetScaledRadius(*controller), 3);
    EXPECT_FLOAT_EQ(ColliderExtensions::GetActualHeight(*controller), 12);
}

TEST_F(ColliderExtensionsTest, CapsuleHeightAndCastPoints)
{
    // The directions 0, 1 and 2 stand for x, y and z, and point0 lies on the positive side. Each
    // point is half the scaled height minus the scaled radius away from the centre: along x, 4 * 2
    // / 2 - 0.5 * 2 = 3. A height below two radii is raised to two radii, so height 1 with radius
    // 1 becomes 2 and both points fall on the centre.
    struct Case
    {
        const char* name;
        float height, radius;
        int direction;
        Vector3 scale, point0, point1;
        float actualHeight;
    };
    const Case cases[] = {
        {"height below two radii", 1, 1, 1, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}, 2},
        {"upright", 4, 1, 1, {1, 1, 1}, {0, 1, 0}, {0, -1, 0}, 4},
        {"along x, scaled on x", 4, 0.5f, 0, {2, 1, 1}, {3, 0, 0}, {-3, 0, 0}, 8},
        {"along z", 3, 0.5f, 2, {1, 1, 1}, {0, 0, 1}, {0, 0, -1}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto* capsule = Placed<CapsuleCollider>({0, 0, 0}, c.scale);
        capsule->SetHeight(c.height);
        capsule->SetRadius(c.radius);
        capsule->SetDirection(c.direction);
        EXPECT_FLOAT_EQ(ColliderExtensions::GetActualHeight(*capsule), c.actualHeight);
        auto [point0, point1] = ColliderExtensions::GetCapsuleCastPoints(*capsule);
        EXPECT_THAT(point0, IsNear(c.point0));
        EXPECT_THAT(point1, IsNear(c.point1));
    }
}

TEST_F(ColliderExtensionsTest, QueriesRepeatTheShapeMovedByOffset)
{
    auto* target = Placed<BoxCollider>({5, 0, 0});
    auto* sphere = Placed<SphereCollider>({0, 3, 0});
    // The base reference selects the form that finds the shape at run time, which is why the
    // Overlap results below are dereferenced.
    const Collider& any = *sphere;

    EXPECT_THAT(*ColliderExtensions::Overlap(any), ElementsAre(sphere));
    // The offset moves the queried shape from (0, 3, 0) to (5, 0, 0), onto the target. The
    // collider itself stays where it is and is no longer found.
    EXPECT_THAT(*ColliderExtensions::Overlap(any, Vector3(5, -3, 0)), ElementsAre(target));
    Collider* found[4] = {};
    EXPECT_EQ(ColliderExtensions::OverlapNonAlloc(any, Vector3(5, -3, 0), Physics::AllLayers, found), 1);
    EXPECT_EQ(found[0], target);

    RaycastHit hit;
    EXPECT_TRUE(ColliderExtensions::Cast(any, Vector3(0, -3, 0), Vector3::Right(), hit));
    EXPECT_EQ(hit.collider, target);
    // The cast starts at the origin. Of the 5 units to the target's centre, the sphere's radius
    // and half the box take 0.5 each, leaving 4; a maximum distance of 3 therefore misses.
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_FALSE(ColliderExtensions::Cast(any, Vector3(0, -3, 0), Vector3::Right(), hit, 3));

    auto* capsule = Placed<CapsuleCollider>({0, 0, 10});
    // The offset puts the capsule at (0, 3, 0), on top of the sphere, so a collider overlapped at
    // the start counts as a hit. The target at height 0 is out of its path.
    std::vector<RaycastHit> all = ColliderExtensions::CastAll(*capsule, Vector3(0, 3, -10), Vector3::Right());
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].collider, sphere);
    RaycastHit hits[4];
    EXPECT_EQ(ColliderExtensions::CastNonAlloc(*capsule, Vector3(0, 0, -10), Vector3::Right(), hits), 1);
    EXPECT_EQ(hits[0].collider, target);
}

TEST_F(ColliderExtensionsTest, KindFormsWithoutOffsetMatchAZeroOffsetAndKeepPlainResults)
{
    auto* box = Placed<BoxCollider>({0, 0, 0});
    auto* target = Placed<SphereCollider>({5, 0, 0});
    auto* controller = Placed<CharacterController>({0, 0, 10});
    // Checked at compile time: a concrete kind returns the plain vector, not an optional.
    static_assert(std::is_same_v<decltype(ColliderExtensions::Overlap(*box)), std::vector<Collider*>>);
    static_assert(std::is_same_v<decltype(ColliderExtensions::CastAll(*controller, Vector3::Right())),
                                 std::vector<RaycastHit>>);

    EXPECT_THAT(ColliderExtensions::Overlap(*box), ElementsAre(box));
    Collider* found[4] = {};
    EXPECT_EQ(ColliderExtensions::OverlapNonAlloc(*controller, Physics::AllLayers, found), 1);
    EXPECT_EQ(found[0], controller);
    RaycastHit hit;
    RaycastHit zeroHit;
    // The two forms only have to agree with each other here; which collider is hit is left open.
    EXPECT_EQ(ColliderExtensions::Cast(*box, Vector3::Right(), hit, 3),
              ColliderExtensions::Cast(*box, Vector3::Zero(), Vector3::Right(), zeroHit, 3));
    EXPECT_EQ(hit.collider, zeroHit.collider);
    EXPECT_EQ(ColliderExtensions::CastAll(*controller, Vector3::Right()).size(),
              ColliderExtensions::CastAll(*controller, Vector3::Zero(), Vector3::Right()).size());
    RaycastHit hits[4];
    // The box overlaps itself at the start and comes first, so the sphere is the second hit. The
    // controller at z = 10 is far from the path.
    EXPECT_EQ(ColliderExtensions::CastNonAlloc(*box, Vector3::Right(), hits), 2);
    EXPECT_EQ(hits[1].collider, target);
}

TEST_F(ColliderExtensionsTest, UnsupportedKindWarnsAndReturnsNeutral)
{
    auto* mesh = Placed<MeshLikeCollider>({1, 2, 3});
    const std::string head = "ColliderExtensions Unsupported type 'MeshLikeCollider'.\n";
    LogCapture log;
    // Filled with values other than the defaults, so that the checks below show that a failed cast
    // clears the old hit.
    RaycastHit hit{mesh, {1, 1, 1}, {0, 1, 0}, 3};
    Collider* found[2] = {};
    RaycastHit hits[2];

    // The warnings are compared in order further down, so these seven calls and the expected
    // messages must keep the same sequence.
    EXPECT_FALSE(ColliderExtensions::Overlap(*mesh).has_value());
    EXPECT_EQ(ColliderExtensions::OverlapNonAlloc(*mesh, Physics::AllLayers, found), 0);
    EXPECT_FALSE(ColliderExtensions::Cast(*mesh, Vector3::Right(), hit));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_EQ(hit.distance, 0);
    EXPECT_FALSE(ColliderExtensions::CastAll(*mesh, Vector3::Right()).has_value());
    EXPECT_EQ(ColliderExtensions::CastNonAlloc(*mesh, Vector3::Right(), hits), 0);
    EXPECT_EQ(ColliderExtensions::GetScaledRadius(*mesh), 0);
    EXPECT_EQ(ColliderExtensions::GetWorldSpaceCenter(*mesh), Vector3(1, 2, 3));
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre(head + "Returning NULL.", head + "Returning 0.", head + "Returning false.",
                            head + "Returning NULL.", head + "Returning 0.", head + "Returning 0.",
                            head + "Returning bounds center."));
    EXPECT_FALSE(ColliderExtensions::IsPrimitive(mesh));
    // A null pointer is accepted and simply is not a primitive.
    EXPECT_FALSE(ColliderExtensions::IsPrimitive(nullptr));
    EXPECT_TRUE(ColliderExtensions::IsPrimitive(Placed<CharacterController>({0, 0, 0})));
}

TEST_F(ColliderExtensionsTest, SettersReplaceOneComponent)
{
    auto* box = Placed<BoxCollider>({0, 0, 0});
    ColliderExtensions::SetCenter(*box, Axis::Y, 2);
    ColliderExtensions::SetSize(*box, Axis::Z, 3);
    EXPECT_EQ(box->Center(), Vector3(0, 2, 0));
    EXPECT_EQ(box->Size(), Vector3(1, 1, 3));

    // An axis value outside the enum is ignored and leaves the centre as it was, whereas Axis::W,
    // a named axis that a three-component vector lacks, throws.
    ColliderExtensions::SetCenter(*box, static_cast<Axis>(7), 1);
    EXPECT_EQ(box->Center(), Vector3(0, 2, 0));
    EXPECT_THROW(ColliderExtensions::SetCenter(*box, Axis::W, 1), std::out_of_range);
    EXPECT_THROW(ColliderExtensions::SetSize(*box, Axis::W, 1), std::out_of_range);

    auto* controller = Placed<CharacterController>({0, 0, 0});
    ColliderExtensions::SetCenter(*controller, Axis::X, 4);
    EXPECT_EQ(controller->Center(), Vector3(4, 0, 0));
}

} // namespace
