/*
 * Drives the drag and hover components with scripted mouse input over a small rectangle on a
 * canvas. The fixture lays out the target; a test adds the component, schedules pointer movement
 * for coming frames, runs them and compares the words its callbacks noted. Expectations therefore
 * follow the call to Frames.
 */
#include "framework/services/events/DragListener.h"
#include "framework/services/events/HoverBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "support/ServicesFixture.h"
#include "support/UiRects.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using namespace Zemu::Events;

namespace
{

/// An overlay canvas holding a 100 x 60 pixel image round the screen's centre (320, 180).
class PointerForwarderTest : public Support::ServicesFixture
{
protected:
    PointerForwarderTest()
    {
        SceneObject* canvasObject = SceneObject::Create("Canvas");
        canvasObject->ReplaceTransform<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        RectTransform* panel = Support::PlaceRect("Panel", canvasObject, 0, 0, WIDTH, HEIGHT);
        // Covers x from 270 to 370 and y from 150 to 210, the bounds that the scripted points
        // below are chosen against.
        rect = Support::PlaceRect("Target", panel->GetSceneObject(), 270, 150, 100, 60);
        target = rect->GetSceneObject();
        target->AddComponent<Image>();
        Frames(1);
    }

    /// Notes what without repeating a drag's many steps.
    void Note(const std::string& what)
    {
        // Only a drag directly after another is dropped; one arriving after "end" would still be
        // noted.
        if (what == "drag" && heard.ends_with("drag"))
            return;
        heard += heard.empty() ? what : " " + what;
    }

    RectTransform* rect = nullptr;
    SceneObject* target = nullptr;
    std::string heard;
};

class DragListenerTest : public PointerForwarderTest
{
};

class HoverBehaviourTest : public PointerForwarderTest
{
};

TEST_F(DragListenerTest, HandsADragOnItsRectangleToItsCallbacks)
{
    auto* listener = target->AddComponent<DragListener>();
    Vector2 began;
    listener->onBeginDrag = [&](PointerEventData& pointer)
    {
        began = pointer.pressPosition;
        Note("begin");
    };
    listener->onDrag = [&](PointerEventData&) { Note("drag"); };
    listener->onEndDrag = [&](PointerEventData&) { Note("end"); };

    // Begins inside the target and finishes outside it, so the drag must stay with the object it
    // started on. More frames run than the six steps need, which leaves time for the release.
    Script().Drag({300, 180}, {500, 300}, ScriptedInput::NextFrame(), 6);
    Frames(10);

    EXPECT_EQ(listener->RectTransform(), rect);
    EXPECT_EQ(heard, "begin drag end");
    // The press position stays the starting point, however far the pointer has moved.
    EXPECT_EQ(began, Vector2(300, 180));
}

TEST_F(DragListenerTest, CallsOnlyTheCallbacksThatAreSet)
{
    auto* listener = target->AddComponent<DragListener>();
    // With no callback set, a whole drag must pass without a failure or a note.
    Script().Drag({300, 180}, {340, 180}, ScriptedInput::NextFrame(), 4);
    Frames(8);

    listener->onEndDrag = [&](PointerEventData&) { Note("end"); };
    Script().Drag({300, 180}, {340, 180}, ScriptedInput::NextFrame(), 4);
    Frames(8);

    EXPECT_EQ(heard, "end");
}

TEST_F(DragListenerTest, OffARectangleHasNone)
{
    // A plain scene object has no RectTransform, so the listener answers null.
    auto* listener = SceneObject::Create("Plain")->AddComponent<DragListener>();
    EXPECT_EQ(listener->RectTransform(), nullptr);
}

TEST_F(HoverBehaviourTest, RaisesEnterAndExitAsThePointerComesAndGoes)
{
    auto* hover = target->AddComponent<HoverBehaviour>();
    hover->onPointerEnter.AddListener([&] { Note("enter"); });
    hover->onPointerExit.AddListener([&] { Note("exit"); });

    long long frame = ScriptedInput::NextFrame();
    // One move per frame: outside, inside at (300, 170), still inside at (330, 190), outside
    // again. The move within the target must not raise a second enter.
    Script().MoveMouse({20, 20}, frame);
    Script().MoveMouse({300, 170}, frame + 1);
    Script().MoveMouse({330, 190}, frame + 2);
    Script().MoveMouse({600, 20}, frame + 3);
    Frames(6);
    EXPECT_EQ(heard, "enter exit");

    // A direct call raises the event as well, with no pointer movement involved.
    hover->OnPointerEnter(PointerEventData{});
    EXPECT_EQ(heard, "enter exit enter");
}

} // namespace
