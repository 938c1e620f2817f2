/*
 * Checks which object receives pointer events when a button on an overlay canvas covers a collider
 * in the world. Probe components on both write down the callbacks they get as a string of words,
 * and a counter records the button's own click event separately. Each routing case changes the
 * scene, clears the button probe, scripts one gesture and compares the strings after enough frames
 * have run. Two further tests cover handing a drag to another object and keyboard submission to
 * the selected button.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Behaviour.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineFixture.h"
#include "support/UiRects.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{

using namespace Engine;

/// Writes down what its object hears, in order (a drag's many steps once).
class Notes
{
public:
    // Words separated by single spaces; an empty string means that nothing was heard.
    std::string events;

    // A repeated "drag" is dropped only when it directly follows another, so begin, drag, drag,
    // end becomes "begin drag end" however many frames the drag takes.
    void Note(const char* what)
    {
        if (std::string(what) == "drag" && events.ends_with("drag"))
            return;
        events += events.empty() ? what : std::string(" ") + what;
    }
};

/// Hears of the pointer coming and going, pressing, releasing and clicking.
class ClickProbe : public Behaviour,
                   public Notes,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler
{
public:
    static void Describe(TypeBuilder<ClickProbe>& type) { type.Base<Behaviour>(); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
};

/// Hears of drags; with a hand-off object it hands every drag beginning here on to it.
class DragProbe : public Behaviour,
                  public Notes,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler
{
public:
    static void Describe(TypeBuilder<DragProbe>& type) { type.Base<Behaviour>(); }
    // Null keeps the drag on this object.
    SceneObject* handOff = nullptr;

    // The note comes first, so this probe records "begin" even when it gives the drag away.
    // Replacing pointerDrag sends the later drag and end calls to the other object, which also
    // gets a begin of its own.
    void OnBeginDrag(PointerEventData& pointer) override
    {
        Note("begin");
        if (handOff)
            pointer.pointerDrag = handOff;
    }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

/// A tile with a 2D collider at the world origin (screen (320, 180)) and a button over it on an overlay
/// canvas, 100 x 60 pixels round the same point.
class EventSystemTest : public Support::EngineFixture
{
public:
    EventSystemTest()
    {
        TypeInfo::Of<ClickProbe>();
        TypeInfo::Of<DragProbe>();
        SceneObject* tileObject = SceneObject::Create("Tile");
        tileObject->AddComponent<BoxCollider2D>()->SetSize({4, 4});
        tile = tileObject->AddComponent<ClickProbe>();
        SceneObject* canvasObject = SceneObject::Create("Canvas");
        canvasObject->ReplaceTransform<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        // The panel fills the frame but has no graphic, so it catches no pointer itself. Whatever
        // misses the button can pass through to the tile behind.
        panel = Place("Panel", canvasObject, 0, 0, WIDTH, HEIGHT)->GetSceneObject();
        // The centre is (270 + 50, 150 + 30) = (320, 180), the point where the tile's collider
        // lies too.
        RectTransform* buttonRect = Place("Button", panel, 270, 150, 100, 60);
        image = buttonRect->GetSceneObject()->AddComponent<Image>();
        button = buttonRect->GetSceneObject()->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        // The probe sits beside the button on the same object, so it hears raw pointer events even
        // when the button ignores them.
        probe = buttonRect->GetSceneObject()->AddComponent<ClickProbe>();
        Frames(1);
    }
    static RectTransform* Place(const char* name, SceneObject* parent, float x, float y, float width,
                                float height)
    {
        return Support::PlaceRect(name, parent, x, y, width, height);
    }
    /// Presses at from, moves to to over frames and releases there, then lets the frames run.
    void Drag(Vector2 from, Vector2 to, int frames)
    {
        // The extra three frames leave room for the press, the release and the events that follow
        // them.
        Script().Drag(from, to, ScriptedInput::NextFrame(), frames);
        Frames(frames + 3);
    }

    SceneObject* panel = nullptr;
    ClickProbe* tile = nullptr;
    ClickProbe* probe = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    // Counts only the button's OnClick, not the clicks its probe hears.
    int clicks = 0;
};

// A case pairs a change to the scene and a gesture with the exact event strings expected from the
// button's probe, the tile's probe and, where there is one, the panel's drag probe.
struct RoutingCase
{
    // Also used as the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    // May be null, which leaves the fixture's scene as it is.
    std::function<void(EventSystemTest&)> arrange;
    std::function<void(ScriptedInput&)> act;
    std::string button;
    int clicks;
    std::string tile;
    /// What a drag handler on the panel round the button hears (when the case puts one there).
    std::string panel = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const RoutingCase& c, std::ostream* os)
{
    *os << c.name;
}

class EventRouting : public EventSystemTest, public ::testing::WithParamInterface<RoutingCase>
{
};

TEST_P(EventRouting, ReachesTheFrontmostHandler)
{
    const RoutingCase& c = GetParam();
    if (c.arrange)
        c.arrange(*this);
    // Lets the arranged change take effect. The probe is cleared only afterwards, so events from
    // the setup do not count.
    Frames(1);
    probe->events.clear();
    c.act(Script());
    // Longer than any of the scripted gestures, the five-step drag included.
    Frames(12);
    EXPECT_EQ(probe->events, c.button);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(tile->events, c.tile);
    // Null unless the case added a drag probe. The empty string used then matches the default
    // expectation.
    DragProbe* scroller = panel->GetComponent<DragProbe>();
    EXPECT_EQ(scroller ? scroller->events : "", c.panel);
}

void ClickCentre(ScriptedInput& script)
{
    script.Click({320, 180}, 0, ScriptedInput::NextFrame());
}

void TapCentre(ScriptedInput& script)
{
    // Read once, so that the touch ends exactly one frame after it began.
    long long frame = ScriptedInput::NextFrame();
    script.Touch(3, {320, 180}, TouchPhase::Began, frame);
    script.Touch(3, {320, 180}, TouchPhase::Ended, frame + 1);
}

void DragAcross(ScriptedInput& script)
{
    // Both ends lie within the button, which spans x = 270 to 370, so the pointer never leaves it
    // and no exit is expected.
    script.Drag({300, 180}, {350, 180}, ScriptedInput::NextFrame(), 5);
}

// When the button does not catch the ray, the tile gets the press and click instead. A button that
// is disabled or in a non-interactable group still catches it: its probe hears everything, the
// tile nothing, and OnClick stays silent. In the drag case the panel's handler takes the drag from
// its child, and that suppresses the click on release.
INSTANTIATE_TEST_SUITE_P(
    EventSystem, EventRouting,
    ::testing::Values(RoutingCase{"AButtonOverACollider", nullptr, ClickCentre, "enter down up click", 1, ""},
                      RoutingCase{"AGraphicThatIsNoRaycastTarget",
                                  [](EventSystemTest& fixture) { fixture.image->SetRaycastTarget(false); },
                                  ClickCentre, "", 0, "down up click"},
                      RoutingCase{"AGroupThatDoesNotBlockRaycasts",
                                  [](EventSystemTest& fixture)
                                  { fixture.panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
                                  ClickCentre, "", 0, "down up click"},
                      RoutingCase{"ANonInteractableGroup",
                                  [](EventSystemTest& fixture)
                                  { fixture.panel->AddComponent<CanvasGroup>()->SetInteractable(false); },
                                  ClickCentre, "enter down up click", 0, ""},
                      RoutingCase{"AMaskedOutChild",
                                  [](EventSystemTest& fixture)
                                  {
                                      fixture.panel->AddComponent<RectMask2D>();
                                      fixture.panel->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
                                  },
                                  ClickCentre, "", 0, "down up click"},
                      RoutingCase{"ATouch", nullptr, TapCentre, "enter down up click exit enter", 1, ""},
                      RoutingCase{"ADragOfTheViewAroundTheButton",
                                  [](EventSystemTest& fixture) { fixture.panel->AddComponent<DragProbe>(); },
                                  DragAcross, "enter down up", 0, "", "begin drag end"},
                      RoutingCase{"ADisabledButton",
                                  [](EventSystemTest& fixture) { fixture.button->SetInteractable(false); },
                                  ClickCentre, "enter down up click", 0, ""}),
    [](const ::testing::TestParamInfo<RoutingCase>& param) { return param.param.name; });

TEST_F(EventSystemTest, AHandlerHandsTheDragOnToAnotherObject)
{
    // The list lies in the corner, far from the drag's path, so it can hear of the drag only
    // through the hand-off.
    RectTransform* list = Place("List", panel, 0, 0, 10, 10);
    auto* scroller = list->GetSceneObject()->AddComponent<DragProbe>();
    auto* dragged = button->GetSceneObject()->AddComponent<DragProbe>();
    dragged->handOff = list->GetSceneObject();
    Frames(1);
    probe->events.clear();
    Drag({300, 180}, {350, 180}, 5);
    EXPECT_EQ(dragged->events, "begin");
    // The press and release still reach the object under the pointer, but a press that became a
    // drag is no click.
    EXPECT_EQ(probe->events, "enter down up");
    EXPECT_EQ(scroller->events, "begin drag end");
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, APressSelectsAndSubmitClicksTheSelectedButton)
{
    EventSystem& events = EventSystem::Current();
    // This takes a world point, not a screen one. The origin is seen at the frame's centre, where
    // the button covers the tile.
    ClickAt({0, 0, 0});
    Frames(3);
    EXPECT_EQ(events.CurrentSelectedGameObject(), button->GetSceneObject());
    EXPECT_EQ(clicks, 1);
    // Return acts on the selected object without any pointer press, raising the same OnClick a
    // second time.
    Script().PressKey(KeyCode::Return, ScriptedInput::NextFrame());
    Script().ReleaseKey(KeyCode::Return, ScriptedInput::NextFrame() + 1);
    Frames(3);
    EXPECT_EQ(clicks, 2);

    // A press beside every graphic selects nothing.
    Script().Click({20, 20}, 0, ScriptedInput::NextFrame());
    Frames(3);
    EXPECT_EQ(events.CurrentSelectedGameObject(), nullptr);
}

} // namespace
