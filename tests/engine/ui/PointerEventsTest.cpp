/*
 * Checks how presses, releases and clicks travel from a screen point to the handlers of the object
 * under it. Probe behaviours record what they hear, and the tests compare those records after
 * scripted input has run for some frames. The tests cover which object is chosen, how an event
 * climbs to a parent with a handler, which of two overlapping colliders wins and what happens when
 * a handler throws. The last test turns input reading off and calls Press and Release directly.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/rendering/SpriteRenderer.h"

#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

// Keeps one line per event in order of arrival, made of the kind, the button and the pressed
// object's name, such as "down 0 Right". One comparison of the list thus checks order, button and
// target together, and extra events make it fail.
class ClickProbe : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler
{
public:
    static void Describe(TypeBuilder<ClickProbe>& type) { type.Base<Behaviour>(); }
    std::vector<std::string> events;

    void OnPointerDown(const PointerEventData& pointer) override { Record("down", pointer); }
    void OnPointerUp(const PointerEventData& pointer) override { Record("up", pointer); }
    void OnPointerClick(const PointerEventData& pointer) override { Record("click", pointer); }

private:
    void Record(const char* kind, const PointerEventData& pointer)
    {
        // The pressed object may be null, which is written as "-" instead of being dereferenced.
        events.push_back(std::string(kind) + " " + std::to_string(pointer.button) + " " +
                         (pointer.pressed ? pointer.pressed->Name() : "-"));
    }
};

/// Throws from every pointer handler.
class PointerThrower : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler
{
public:
    static void Describe(TypeBuilder<PointerThrower>& type) { type.Base<Behaviour>(); }

    void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("down failed"); }
    void OnPointerUp(const PointerEventData&) override { throw std::runtime_error("up failed"); }
    void OnPointerClick(const PointerEventData&) override { throw std::runtime_error("click failed"); }
};

/// Hears of clicks only.
class ClickOnly : public Behaviour, public IPointerClickHandler
{
public:
    static void Describe(TypeBuilder<ClickOnly>& type) { type.Base<Behaviour>(); }
    int clicks = 0;

    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

/// A behaviour that handles no pointer event.
class Bystander : public Behaviour
{
public:
    static void Describe(TypeBuilder<Bystander>& type) { type.Base<Behaviour>(); }
};

/// Two tiles side by side at x = -2 and x = 2 under the fixture's camera.
class PointerEventsTest : public Support::EngineFixture
{
protected:
    // Runs one frame with both tiles in place before the test body starts. googletest builds a new
    // fixture for each test, so the event lists start out empty.
    PointerEventsTest()
    {
        left = Tile("Left", {-2, 0, 0});
        right = Tile("Right", {2, 0, 0});
        Frames(1);
    }
    static SceneObject* Collider(const char* name, const Vector3& position, SceneObject* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name, parent);
        object->GetTransform()->SetPosition(position);
        // A side of 1 makes the tiles cover x from -2.5 to -1.5 and from 1.5 to 2.5, which leaves
        // the origin free for clicks that must miss.
        object->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return object;
    }
    static ClickProbe* Tile(const char* name, const Vector3& position)
    {
        return Collider(name, position)->AddComponent<ClickProbe>();
    }
    // Scripts a click at a world position and runs frames so that press and release have both been
    // delivered when the caller looks at the events.
    void Click(const Vector3& world, int button = 0)
    {
        ClickAt(world, button);
        Frames(3);
    }

    ClickProbe* left = nullptr;
    ClickProbe* right = nullptr;
};

TEST_F(PointerEventsTest, AScriptedClickReachesTheObjectUnderThePointer)
{
    Click({2, 0.2f, 0});
    EXPECT_THAT(right->events, ElementsAre("down 0 Right", "up 0 Right", "click 0 Right"));
    EXPECT_THAT(left->events, IsEmpty());
}

// The thrower sits on the same object as the probe. An exception must be caught per handler: the
// probe still gets its whole sequence, and each failure becomes one error that names the
// component, the object, the interface and the message.
TEST_F(PointerEventsTest, AThrowingHandlerIsLoggedAndTheObjectsOtherHandlersStillHearThePointer)
{
    // The capture has to exist before the click, because the errors are logged while the frames
    // run.
    LogCapture capture;
    right->GetSceneObject()->AddComponent<PointerThrower>();
    Click({2, 0, 0});
    EXPECT_THAT(right->events, ElementsAre("down 0 Right", "up 0 Right", "click 0 Right"));
    EXPECT_THAT(
        capture.Messages(LogLevel::Error),
        ElementsAre("PointerThrower [Right]: IPointerDownHandler stopped with an error: down failed",
                    "PointerThrower [Right]: IPointerUpHandler stopped with an error: up failed",
                    "PointerThrower [Right]: IPointerClickHandler stopped with an error: click failed"));
}

TEST_F(PointerEventsTest, ARightClickCarriesItsButtonAndMissesEmptySpace)
{
    Click({-2, 0, 0}, 1);
    // The origin lies between the tiles. This click uses button 0, so if it reached a tile it
    // would show up as an additional "0" entry.
    Click({0, 0, 0});
    EXPECT_THAT(left->events, ElementsAre("down 1 Left", "up 1 Left", "click 1 Left"));
    EXPECT_THAT(right->events, IsEmpty());
}

// The release goes to the object that was pressed, not to the one under the pointer, so Left hears
// both down and up. No click follows because the pointer ended over another object.
TEST_F(PointerEventsTest, ReleasingOverAnotherObjectIsNoClick)
{
    Script().Drag(ScreenPoint({-2, 0, 0}), ScreenPoint({2, 0, 0}), ScriptedInput::NextFrame(), 3);
    Frames(6);
    EXPECT_THAT(left->events, ElementsAre("down 0 Left", "up 0 Left"));
    EXPECT_THAT(right->events, IsEmpty());
}

// Each kind of event looks for its own handler from the hit object upwards. Frame handles clicks
// but neither down nor up, so those pass on to Button, while the click stops at Frame and the
// outer probe never records one.
TEST_F(PointerEventsTest, AClickOnAChildColliderReachesTheNearestHandlerAbove)
{
    SceneObject* button = SceneObject::Create("Button");
    auto* outer = button->AddComponent<ClickProbe>();
    SceneObject* frame = SceneObject::Create("Frame", button);
    auto* inner = frame->AddComponent<ClickOnly>();
    frame->AddComponent<Bystander>();
    SceneObject* icon = Collider("Icon", {0, 2, 0}, frame);
    // Components without pointer handlers on the way up must not end the search.
    icon->AddComponent<Bystander>();
    Collider("Label", {1, 2, 0}, frame);

    Click({0, 2, 0});
    // Press and release hit different colliders, Icon and Label, yet both lead to the same click
    // handler on Frame, so this counts as the second click.
    Script().Drag(ScreenPoint({0, 2, 0}), ScreenPoint({1, 2, 0}), ScriptedInput::NextFrame(), 2);
    Frames(4);

    // The recorded name is Icon, the object that was hit, although the handler sits two levels
    // above it.
    EXPECT_THAT(outer->events, ElementsAre("down 0 Icon", "up 0 Icon", "down 0 Icon", "up 0 Icon"));
    EXPECT_EQ(inner->clicks, 2);
}

// One arrangement of two overlapping colliders, where the one called front is expected to win. A
// higher sorting order comes first, and depth decides between equal orders, with the smaller z
// nearer to the camera.
struct FrontCase
{
    std::string name;
    int backOrder;
    float backZ;
    int frontOrder;
    float frontZ;
    /// The renderer of the front collider sits on its parent.
    bool rendererOnParent = false;
};

class FrontCollider : public PointerEventsTest, public ::testing::WithParamInterface<FrontCase>
{
};

TEST_P(FrontCollider, OfTwoOverlappingCollidersTheFrontOneGetsTheClick)
{
    const FrontCase& layout = GetParam();
    // Back covers x from -0.5 to 0.5 and Front from -0.2 to 0.8, so a click at 0.2 lies inside
    // both. At y = -2 they stay clear of the fixture's own tiles.
    ClickProbe* back = Tile("Back", {0, -2, layout.backZ});
    back->GetSceneObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(layout.backOrder);
    SceneObject* holder = SceneObject::Create("Holder");
    ClickProbe* front = Tile("Front", {0.3f, -2, layout.frontZ});
    if (layout.rendererOnParent)
    {
        // The collider's object has no renderer of its own here, so the sorting order has to be
        // found on its parent.
        holder->AddComponent<SpriteRenderer>()->SetSortingOrder(layout.frontOrder);
        front->GetSceneObject()->SetParent(holder);
    }
    else
        front->GetSceneObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(layout.frontOrder);
    Frames(1);

    Click({0.2f, -2, 0});

    EXPECT_THAT(front->events, ElementsAre("down 0 Front", "up 0 Front", "click 0 Front"));
    EXPECT_THAT(back->events, IsEmpty());
    // The direct query must agree with the object that received the click.
    EXPECT_EQ(PointerEvents::FrontCollider(ScreenPoint({0.2f, -2, 0})), front->GetComponent<BoxCollider2D>());
}

// The first case puts the front collider farther away, at z = 1 against -1, so order 5 must beat
// depth. The second has order 2 on both sides and leaves it to depth. The third takes order 3 from
// the parent's renderer. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Layouts, FrontCollider,
                         ::testing::Values(FrontCase{"HigherSortingOrderDespiteDepth", 0, -1, 5, 1},
                                           FrontCase{"NearerToTheCameraAtTheSameOrder", 2, 1, 2, -1},
                                           FrontCase{"OrderOfTheRendererAbove", 0, -1, 3, 0, true}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(PointerEventsTest, AUiEventSystemCanHandPressesOnItself)
{
    PointerEvents& events = runtime.System<PointerEvents>();
    // With input reading off, the scripted click must have no effect, which leaves the calls below
    // as the sole source of events.
    events.SetReadsInput(false);
    Click({2, 0, 0});
    EXPECT_THAT(right->events, IsEmpty());

    PointerEventData pointer;
    pointer.position = ScreenPoint({2, 0, 0});
    // Press reports whether it found a target. The test fills in just the position, so the name
    // Right in the records shows that the pressed object is determined by the call.
    EXPECT_TRUE(events.Press(pointer));
    events.Release(pointer);
    pointer.position = ScreenPoint({0, 3, 0});
    EXPECT_FALSE(events.Press(pointer));
    // Releasing after a press that hit nothing must not repeat the earlier release or click, even
    // though the same pointer data is used again.
    events.Release(pointer);
    EXPECT_THAT(right->events, ElementsAre("down 0 Right", "up 0 Right", "click 0 Right"));
}

} // namespace
