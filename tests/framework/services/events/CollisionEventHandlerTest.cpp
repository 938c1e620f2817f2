/*
 * Runs the collision and trigger forwarders, in 2D and 3D, through real physics steps and compares
 * what their listeners receive. A table row says which world to build and which forwarder to add;
 * the fixture puts the forwarder on a box and parks two other objects far above it. MeetAndLeave
 * brings them in, steps, takes them away and steps once more, while listeners append to a shared
 * record. The expected counts follow from the number of steps, the two others and the mask.
 */
#include "framework/services/events/CollisionEventHandler.h"

#include "framework/services/events/CollisionEnterHandler.h"
#include "framework/services/events/CollisionEnterHandler2D.h"
#include "framework/services/events/CollisionExitHandler.h"
#include "framework/services/events/CollisionExitHandler2D.h"
#include "framework/services/events/CollisionStayHandler.h"
#include "framework/services/events/CollisionStayHandler2D.h"
#include "framework/services/events/TriggerEnterHandler.h"
#include "framework/services/events/TriggerEnterHandler2D.h"
#include "framework/services/events/TriggerExitHandler.h"
#include "framework/services/events/TriggerExitHandler2D.h"
#include "framework/services/events/TriggerStayHandler.h"
#include "framework/services/events/TriggerStayHandler2D.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include "support/ServicesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zemu::Events;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace
{

/// One raise of a forwarder's list: the forwarder it named and the other object of what it carried.
struct Raised
{
    const Behaviour* handler;
    const SceneObject* other;
};

// These overloads reduce the four kinds of event argument to one scene object, so a single generic
// listener can serve every forwarder.
const SceneObject* OtherOf(const Collision& collision)
{
    return collision.GetSceneObject();
}
const SceneObject* OtherOf(const Collision2D& collision)
{
    return collision.GetSceneObject();
}
// Triggers carry a bare collider pointer; null is passed on as null and not dereferenced.
const SceneObject* OtherOf(const Collider* other)
{
    return other ? other->GetSceneObject() : nullptr;
}
const SceneObject* OtherOf(const Collider2D* other)
{
    return other ? other->GetSceneObject() : nullptr;
}

/// Adds forwarder H to object and records its raises; maskedToLayer >= 0 sets a mask of that layer only.
template <class H>
Behaviour* Forwarder(SceneObject& object, std::vector<Raised>& raised, int maskedToLayer)
{
    auto* handler = object.AddComponent<H>();
    // A negative layer leaves the mask unset, which lets all layers through. Layer 8 gives 1 << 8,
    // or 256, so only bit 8 is set.
    if (maskedToLayer >= 0)
        handler->layerMask = Zemu::XNullable<LayerMask>(LayerMask(1 << maskedToLayer));
    // The listener holds raised by reference, so the vector must outlive any physics step. Its
    // auto parameter adapts to whatever this forwarder's event carries.
    handler->OnCollision.AddListener(
        [&raised](H* named, auto carried) {
            raised.push_back({named, OtherOf(carried)});
        });
    return handler;
}

enum class Phase
{
    Enter,
    Stay,
    Exit,
};

// The two flags choose the world that is built. The phase does not alter the run, only the number
// of raises expected from it.
struct ForwarderCase
{
    const char* name;
    bool twoD;
    bool trigger;
    Phase phase;
    // Holds one instantiation of Forwarder, which hides the concrete forwarder type from the
    // fixture.
    std::function<Behaviour*(SceneObject&, std::vector<Raised>&, int)> add;
};

/// A collider of the case's kind at the origin carrying the forwarder, and two others on layers 8 and 9 that
/// come to meet it, stay two physics steps and leave again.
class CollisionEventHandlerTest : public Support::ServicesFixture
{
protected:
    static constexpr int SEEN = 8;
    static constexpr int UNSEEN = 9;

    Behaviour* Place(const ForwarderCase& forwarder, int maskedToLayer)
    {
        SceneObject* self = SceneObject::Create("Self");
        if (forwarder.twoD)
            self->AddComponent<BoxCollider2D>()->SetSize({4, 1});
        else
            self->AddComponent<BoxCollider>()->SetSize({4, 1, 1});
        // Has to come before the forwarder is added, because forwarders check their collider at
        // creation and log a warning if the trigger setting does not suit them.
        SetTrigger(*self, forwarder.trigger);
        Behaviour* handler = forwarder.add(*self, raised, maskedToLayer);
        // SEEN goes first, so others[0] is the object on the masked layer.
        for (int layer : {SEEN, UNSEEN})
            others.push_back(Other(forwarder, layer));
        return handler;
    }
    static void SetTrigger(SceneObject& object, bool trigger)
    {
        // Only one of the two lookups finds something, as each object here has either a flat or a
        // solid collider.
        if (auto* flat = object.GetComponent<Collider2D>())
            flat->SetIsTrigger(trigger);
        if (auto* solid = object.GetComponent<Collider>())
            solid->SetIsTrigger(trigger);
    }
    /// A ball that rests on the box (2D contacts), floats inside it (2D triggers) or a box in it (3D).
    SceneObject* Other(const ForwarderCase& forwarder, int layer)
    {
        SceneObject* other = SceneObject::Create("Other" + std::to_string(layer));
        other->SetLayer(layer);
        // The box reaches from -2 to 2, so at -1 and 1 both others meet it without touching each
        // other.
        float x = layer == SEEN ? -1.0f : 1.0f;
        // For 2D contacts the box's half height 0.5 plus the radius 0.25 is 0.75; at 0.74 the ball
        // overlaps by 0.01 and touches from the first step. Otherwise the other sits in the middle
        // of the box.
        Vector3 position{x, forwarder.twoD && !forwarder.trigger ? 0.74f : 0.0f, 0};
        // Grows in step with others, since MeetAndLeave uses one index for both.
        meeting.push_back(position);
        // Starts out of reach, so nothing touches before MeetAndLeave.
        other->GetTransform()->SetPosition(Away(position));
        if (!forwarder.twoD)
        {
            other->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
            return other;
        }
        other->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        // Gravity keeps a ball pressed on the box for a lasting contact; without it a ball in a
        // trigger stays where it was put.
        other->AddComponent<Rigidbody2D>()->SetGravityScale(forwarder.trigger ? 0.0f : 1.0f);
        return other;
    }
    static Vector3 Away(const Vector3& position) { return position + Vector3(0, 50, 0); }
    /// The others meet the box for steps physics steps, then leave for one.
    void MeetAndLeave(int steps)
    {
        for (std::size_t index = 0; index < others.size(); ++index)
            others[index]->GetTransform()->SetPosition(meeting[index]);
        PhysicsSteps(steps);
        for (std::size_t index = 0; index < others.size(); ++index)
            others[index]->GetTransform()->SetPosition(Away(meeting[index]));
        // The exit is raised in this step; without it exit forwarders would record nothing.
        PhysicsSteps(1);
    }

    std::vector<Raised> raised;
    std::vector<SceneObject*> others;
    std::vector<Vector3> meeting;
    // Starts with the fixture, so it also hears warnings logged while Place adds the forwarder.
    LogCapture log;
};

// Adds the table row to the fixture by a second base, so tests without a row can go on using the
// plain fixture.
class CollisionEventHandlerCases : public CollisionEventHandlerTest,
                                   public ::testing::WithParamInterface<ForwarderCase>
{
};

TEST_P(CollisionEventHandlerCases, RaisesItsListForOthersOnTheMasksLayers)
{
    const ForwarderCase& forwarder = GetParam();
    Behaviour* handler = Place(forwarder, SEEN);
    MeetAndLeave(3);
    // An empty log shows that the collider built for the row suits its forwarder.
    EXPECT_THAT(log.Messages(), IsEmpty());
    // Three steps together: one enter, two stays, one exit.
    ASSERT_THAT(raised, SizeIs(forwarder.phase == Phase::Stay ? 2 : 1));
    for (const Raised& raise : raised)
    {
        EXPECT_EQ(raise.handler, handler);
        EXPECT_EQ(raise.other, others[0]);
    }
}

TEST_P(CollisionEventHandlerCases, WithoutAMaskRaisesForEveryOther)
{
    const ForwarderCase& forwarder = GetParam();
    Place(forwarder, -1);
    MeetAndLeave(3);
    // Both others count now: two stays each make 4, one enter or exit each makes 2.
    EXPECT_THAT(raised, SizeIs(forwarder.phase == Phase::Stay ? 4 : 2));
}

// The first flag means 2D and the second trigger, so false, true is a 3D trigger.
INSTANTIATE_TEST_SUITE_P(
    Forwarders, CollisionEventHandlerCases,
    ::testing::Values(
        ForwarderCase{"CollisionEnter", false, false, Phase::Enter, Forwarder<CollisionEnterHandler>},
        ForwarderCase{"CollisionStay", false, false, Phase::Stay, Forwarder<CollisionStayHandler>},
        ForwarderCase{"CollisionExit", false, false, Phase::Exit, Forwarder<CollisionExitHandler>},
        ForwarderCase{"CollisionEnter2D", true, false, Phase::Enter, Forwarder<CollisionEnterHandler2D>},
        ForwarderCase{"CollisionStay2D", true, false, Phase::Stay, Forwarder<CollisionStayHandler2D>},
        ForwarderCase{"CollisionExit2D", true, false, Phase::Exit, Forwarder<CollisionExitHandler2D>},
        ForwarderCase{"TriggerEnter", false, true, Phase::Enter, Forwarder<TriggerEnterHandler>},
        ForwarderCase{"TriggerStay", false, true, Phase::Stay, Forwarder<TriggerStayHandler>},
        ForwarderCase{"TriggerExit", false, true, Phase::Exit, Forwarder<TriggerExitHandler>},
        ForwarderCase{"TriggerEnter2D", true, true, Phase::Enter, Forwarder<TriggerEnterHandler2D>},
        ForwarderCase{"TriggerStay2D", true, true, Phase::Stay, Forwarder<TriggerStayHandler2D>},
        ForwarderCase{"TriggerExit2D", true, true, Phase::Exit, Forwarder<TriggerExitHandler2D>}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(CollisionEventHandlerTest, AStayForwarderRaisesOnEveryStepOfALastingContact)
{
    Place({"CollisionStay", false, false, Phase::Stay, Forwarder<CollisionStayHandler>}, -1);
    MeetAndLeave(6);
    // Of six steps the first is the enter and five are stays; two others make 10.
    EXPECT_THAT(raised, SizeIs(10));
}

TEST_F(CollisionEventHandlerTest, WarnsAtCreationAboutAColliderThatCanNeverRaise)
{
    SceneObject* solid = SceneObject::Create("Solid");
    solid->AddComponent<BoxCollider2D>();
    auto* trigger = solid->AddComponent<TriggerEnterHandler2D>();
    SceneObject* zone = SceneObject::Create("Zone");
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<CollisionEnterHandler>();
    SceneObject* bare = SceneObject::Create("Bare");
    bare->AddComponent<TriggerExitHandler2D>();
    bare->AddComponent<CollisionStayHandler>();
    // The order is that of the AddComponent calls above. The double blank in "is  set" belongs to
    // the expected text.
    EXPECT_THAT(
        log.Messages(LogLevel::Warning),
        ElementsAre(
            "TriggerEnterHandler2D [Solid]: : The collider is not set as trigger and can never invoke the "
            "events of this script.\nChange the collider settings or use a different CollisionEventHandler.",
            "CollisionEnterHandler [Zone]: : The collider is  set as trigger and can never invoke the events "
            "of this script.\nChange the collider settings or use a different CollisionEventHandler.",
            "TriggerExitHandler2D [Bare]: : Collider2D component is missing.",
            "CollisionStayHandler [Bare]: : Collider component is missing."));
    // The mismatch only warns; the forwarder still holds its collider.
    EXPECT_EQ(trigger->Collider(), solid->GetComponent<BoxCollider2D>());
    EXPECT_EQ(log.Entries()[0].context, trigger);
}

} // namespace
