/*
 * Checks which collision and trigger callbacks 3D colliders receive as they begin, continue and
 * stop overlapping. Each placed object carries a probe that logs its callbacks as text, and the
 * tests move or remove colliders, advance the physics steps and compare the logs. Callbacks come
 * from steps, so a change alone adds nothing to a log. None of the objects has a rigidbody, and
 * positions are set directly through transforms.
 */
#include "engine/physics/ContactTracker3D.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

/// Records the 3D callbacks of its object as "<callback> <other object>".
class ContactProbe : public Behaviour
{
public:
    static void Describe(TypeBuilder<ContactProbe>& type) { type.Base<Behaviour>(); }

    void OnCollisionEnter(const Collision& collision) override { Record("enter", collision); }
    void OnCollisionStay(const Collision& collision) override { Record("stay", collision); }
    void OnCollisionExit(const Collision& collision) override { Record("exit", collision); }
    void OnTriggerEnter(Collider* other) override { Record("trigger enter", other); }
    void OnTriggerStay(Collider* other) override { Record("trigger stay", other); }
    void OnTriggerExit(Collider* other) override { Record("trigger exit", other); }

    // Holds both collision and trigger callbacks in the order they arrive, while collisions below
    // is filled by the collision callbacks alone.
    std::vector<std::string> calls;
    std::vector<Collision> collisions;

private:
    // Keeps the whole collision for later checks, then logs it by its collider, which is the other
    // object's and not this one's.
    void Record(const std::string& name, const Collision& collision)
    {
        collisions.push_back(collision);
        Record(name, collision.collider.Get());
    }
    void Record(const std::string& name, const Collider* other)
    {
        // The other collider can be gone by the time an exit is reported, so a null pointer is
        // logged as "null" and not dereferenced.
        calls.push_back(name + " " + (other ? other->Name() : "null"));
    }
};

class ContactTracker3DTest : public ::testing::Test
{
protected:
    // Creates an object with a probe and one collider of type C. Calls relies on that probe being
    // there.
    template <class C>
    C* Place(const std::string& name, const Vector3& position)
    {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(position);
        object->AddComponent<ContactProbe>();
        return object->AddComponent<C>();
    }
    static std::vector<std::string>& Calls(const Component* collider)
    {
        return collider->GetComponent<ContactProbe>()->calls;
    }

    Runtime runtime;
};

TEST_F(ContactTracker3DTest, OverlappingSolidsEnterStayAndExit)
{
    auto* wall = Place<BoxCollider>("Wall", {0, 0, 0});
    auto* ball = Place<SphereCollider>("Ball", {3, 0, 0});
    // At a distance of 3 the shapes are apart, so this step must log nothing.
    runtime.AdvancePhysicsSteps(1);
    EXPECT_THAT(Calls(wall), IsEmpty());

    // The box reaches 0.5 and the ball's radius is 0.5, so a distance of 0.9 overlaps by 0.1.
    ball->GetTransform()->SetPosition({0.9f, 0, 0});
    // The first step reports the enter and the second the stay. After moving away, the first step
    // reports the exit and the second must add nothing.
    runtime.AdvancePhysicsSteps(2);
    ball->GetTransform()->SetPosition({3, 0, 0});
    runtime.AdvancePhysicsSteps(2);
    EXPECT_THAT(Calls(wall), ElementsAre("enter Ball", "stay Ball", "exit Ball"));
    EXPECT_THAT(Calls(ball), ElementsAre("enter Wall", "stay Wall", "exit Wall"));

    const Collision& entered = ball->GetComponent<ContactProbe>()->collisions.front();
    EXPECT_EQ(entered.collider.Get(), wall);
    EXPECT_EQ(entered.otherCollider.Get(), ball);
    EXPECT_EQ(entered.GetSceneObject(), wall->GetSceneObject());
    ASSERT_EQ(entered.ContactCount(), 1);
    // From the ball's side the normal points from the wall towards the ball. The point lies midway
    // between the wall's face at 0.5 and the ball's near side at 0.4.
    EXPECT_THAT(entered.GetContact(0).normal, IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(entered.GetContact(0).point, IsNear(Vector3(0.45f, 0, 0)));
    // The last record is the exit, which carries no contact points because the shapes no longer
    // touch.
    EXPECT_EQ(ball->GetComponent<ContactProbe>()->collisions.back().ContactCount(), 0);
}

// Only the zone is a trigger, yet both objects get trigger callbacks and neither gets a collision
// callback.
TEST_F(ContactTracker3DTest, ATriggerOnEitherSideRaisesTriggerCallbacks)
{
    auto* zone = Place<BoxCollider>("Zone", {0, 0, 0});
    zone->SetIsTrigger(true);
    auto* ball = Place<SphereCollider>("Ball", {0, 0, 0});
    runtime.AdvancePhysicsSteps(2);
    EXPECT_THAT(Calls(zone), ElementsAre("trigger enter Ball", "trigger stay Ball"));
    EXPECT_THAT(Calls(ball), ElementsAre("trigger enter Zone", "trigger stay Zone"));
}

TEST_F(ContactTracker3DTest, ARemovedColliderExitsAtTheNextStep)
{
    auto* wall = Place<BoxCollider>("Wall", {0, 0, 0});
    auto* ball = Place<SphereCollider>("Ball", {0, 0, 0});
    // Gives the ball object a second collider, so the wall has two separate contacts with the same
    // object and logs two enters.
    ball->GetSceneObject()->AddComponent<BoxCollider>();
    runtime.AdvancePhysicsSteps(1);
    ball->SetEnabled(false);
    Object::Destroy(ball->GetSceneObject()->GetComponent<BoxCollider>());
    // Neither disabling nor destroying reports an exit by itself, so the log still ends with the
    // enters.
    EXPECT_THAT(Calls(wall), ElementsAre("enter Ball", "enter Ball"));
    runtime.AdvancePhysicsSteps(1);
    // The disabled collider still exists and is logged by name, while the destroyed one can no
    // longer be reached and is logged as null.
    EXPECT_THAT(Calls(wall), ElementsAre("enter Ball", "enter Ball", "exit Ball", "exit null"));
}

} // namespace
