/*
 * Drives an XButton through scripted pointer input, direct state changes, simulated clicks and an
 * input action, and checks its look, its flags and the order of its events. Input is scheduled for
 * the next frame and takes effect when Frames runs. The looks have no duration, so the image's
 * colour tells which one is showing. Events gather in the fixture's notes, and TakeNotes empties
 * them, so each check covers what happened since the one before.
 */
#include "ButtonFixture.h"

#include "framework/services/input/InputManager.h"

#include "engine/core/Behaviour.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Engine::SceneObject;
using testing::ElementsAre;
using Zemu::UI::XButton;
using Zemu::UI::XButtonStates;

namespace
{

class XButtonTest : public UiTests::ButtonFixture
{
protected:
    XButtonTest() { button = MakeButton("B"); }

    XButton* button = nullptr;
};

TEST_F(XButtonTest, ShowsItsStandardLookWhenEnabledAndTheHoverLookUnderThePointer)
{
    EXPECT_EQ(LookOf(button), "Standard");
    MoveTo(CENTRE);
    EXPECT_TRUE(button->HasMouseOver());
    EXPECT_EQ(LookOf(button), "Hover");
    EXPECT_EQ(button->CurrentState(), XButtonStates::Hover);
    MoveTo(OUTSIDE);
    EXPECT_EQ(LookOf(button), "Standard");
    StoredFields::SetField(button, "_ignoreHover", true);
    MoveTo(CENTRE);
    EXPECT_EQ(LookOf(button), "Standard");
}

TEST_F(XButtonTest, APushButtonIsSelectedWhileHeldAndReleasesOnTheUp)
{
    // This runs one frame of the hold, so the button is still down for the checks below; the four
    // frames later on include the release.
    PressAndHold(CENTRE, 3);
    EXPECT_EQ(LookOf(button), "Selected");
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(TakeNotes(), "B:press");
    Frames(4);
    // The pointer still rests on the button, so it goes back to Hover and not to Standard.
    EXPECT_EQ(LookOf(button), "Hover");
    EXPECT_FALSE(button->IsSelected());
    EXPECT_EQ(TakeNotes(), "B:release");
}

TEST_F(XButtonTest, SlidingOffCancelsThePressWithoutARelease)
{
    PressAndHold(CENTRE, 5);
    Script().MoveMouse(OUTSIDE, Engine::ScriptedInput::NextFrame());
    // Long enough for the mouse button to come up outside, which must add no release to the notes.
    Frames(7);
    EXPECT_EQ(LookOf(button), "Standard");
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(TakeNotes(), "B:press");
}

TEST_F(XButtonTest, AToggleClickRaisesPressThenSelectOrDeselectAndRelease)
{
    // Buttons are 100 wide, so an offset of 150 keeps the toggle clear of the fixture's button in
    // the middle.
    XButton* toggle = MakeButton("T", true, {150, 0});
    ClickOn(CENTRE + Engine::Vector2(150, 0));
    EXPECT_TRUE(toggle->IsSelected());
    EXPECT_EQ(LookOf(toggle), "Selected");
    EXPECT_EQ(TakeNotes(), "T:press T:select T:release");
    ClickOn(CENTRE + Engine::Vector2(150, 0));
    EXPECT_FALSE(toggle->IsSelected());
    EXPECT_EQ(LookOf(toggle), "Hover");
    EXPECT_EQ(TakeNotes(), "T:press T:deselect T:release");
}

TEST_F(XButtonTest, TheSecondaryAndMiddleButtonsNeitherPressNorRelease)
{
    ClickOn(CENTRE, 1);
    ClickOn(CENTRE, 2);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(LookOf(button), "Hover");
}

TEST_F(XButtonTest, ABlockedButtonShowsTheBlockedLookAndIgnoresThePointer)
{
    PressAndHold(CENTRE, 5);
    // Blocking in the middle of a press drops the pressed and selected flags without raising a
    // release.
    button->SetIsBlocked(true);
    Frames(1);
    EXPECT_EQ(LookOf(button), "Blocked");
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(button->IsSelected());
    // Lets the scripted hold run out before the next click, which then tests the blocked button by
    // itself.
    Frames(6);
    ClickOn(CENTRE);
    EXPECT_EQ(TakeNotes(), "B:press");
    button->SetIsBlocked(false);
    Frames(1);
    EXPECT_EQ(LookOf(button), "Hover");
}

TEST_F(XButtonTest, UnderANonInteractableGroupItKeepsItsLookButIgnoresPresses)
{
    SceneObject* panel = UiObject("Panel");
    XButton* inside = MakeButton("Inside", false, {}, panel);
    // The fixture's button sits at the same place and is switched off so that it can't take the
    // click.
    button->GetSceneObject()->SetActive(false);
    panel->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
    // A non-interactable group makes IsBlocked true, yet the look still follows the pointer,
    // unlike after SetIsBlocked.
    EXPECT_TRUE(inside->IsBlocked());
    EXPECT_FALSE(inside->IsInteractable());
    ClickOn(CENTRE);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_EQ(LookOf(inside), "Hover");
}

TEST_F(XButtonTest, SetStateSetsTheFlagsAndRaisesTheEventsOfAChangedSelection)
{
    XButton* toggle = MakeButton("T", true, {150, 0});
    toggle->SetState(XButtonStates::Selected);
    EXPECT_EQ(TakeNotes(), "T:press T:select");
    // A toggle stays selected while blocked, and the empty notes further down show that this
    // raised no event.
    toggle->SetState(XButtonStates::Blocked);
    Frames(1);
    EXPECT_TRUE(toggle->IsSelected());
    EXPECT_EQ(LookOf(toggle), "Blocked");
    // The selection does change here; the false in the third argument keeps the events from being
    // raised.
    toggle->SetState(XButtonStates::Standard, false, false);
    EXPECT_FALSE(toggle->IsSelected());
    EXPECT_EQ(TakeNotes(), "");

    // With true as the second argument the look is checked straight away, with no frame in
    // between.
    button->SetState(XButtonStates::Selected, true);
    EXPECT_EQ(LookOf(button), "Selected");
    // A push button loses its selection when blocked, unlike the toggle above, and so raises a
    // release.
    button->SetState(XButtonStates::Blocked, true);
    EXPECT_FALSE(button->IsSelected());
    EXPECT_EQ(LookOf(button), "Blocked");
    EXPECT_EQ(TakeNotes(), "B:press B:release");
    // The pointer isn't over the button, so asking for Hover ends in Standard until the pointer
    // really arrives.
    button->SetState(XButtonStates::Hover, true);
    EXPECT_EQ(LookOf(button), "Standard");
    MoveTo(CENTRE);
    EXPECT_EQ(LookOf(button), "Hover");
}

TEST_F(XButtonTest, SimulateClickPressesNowAndReleasesAfterTheClickDuration)
{
    button->SimulateClick();
    Frames(1);
    EXPECT_EQ(LookOf(button), "Selected");
    EXPECT_EQ(TakeNotes(), "B:press");
    // Together the two waits bracket the click duration: still pressed after 0.15 s, released by
    // about 0.25 s.
    GameSeconds(0.15);
    EXPECT_TRUE(button->IsPressed());
    GameSeconds(0.1);
    EXPECT_EQ(LookOf(button), "Standard");
    EXPECT_EQ(TakeNotes(), "B:release");
}

TEST_F(XButtonTest, ADragOnTheButtonScrollsTheScrollViewAboveWithoutARelease)
{
    SceneObject* view = UiObject("View");
    view->GetComponent<Engine::RectTransform>()->SetSizeDelta({600, 300});
    SceneObject* content = UiObject("Content", view);
    // Content 1000 high in a view of 300 leaves room to scroll.
    content->GetComponent<Engine::RectTransform>()->SetSizeDelta({600, 1000});
    auto* scroll = view->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content->GetComponent<Engine::RectTransform>());
    XButton* inList = MakeButton("L", false, {}, content);
    button->GetSceneObject()->SetActive(false);
    Frames(1);
    Script().Drag(CENTRE, CENTRE + Engine::Vector2(0, 60), Engine::ScriptedInput::NextFrame(), 6);
    Frames(9);
    EXPECT_GT(content->GetComponent<Engine::RectTransform>()->AnchoredPosition().y, 30);
    // The drag passes to the scroll view and cancels the press, so no release follows.
    EXPECT_EQ(TakeNotes(), "L:press");
    EXPECT_FALSE(inList->IsPressed());
}

/// Clicks its button through SimulateClick when player 0 presses the OK action.
class OkClicker : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<OkClicker>& type) { type.Base<Engine::Behaviour>(); }
    XButton* button = nullptr;

protected:
    // Does nothing while no InputManager exists. One read of the action is enough, because
    // SimulateClick does the release itself later.
    void Update() override
    {
        auto* input = Zemu::InputManagement::InputManager::Instance();
        if (input && input->GetButtonAction(0, Zemu::InputManagement::ButtonActions::Menu_OK))
            button->SimulateClick();
    }
};

TEST_F(XButtonTest, AnActionReadFromTheInputManagerClicksIt)
{
    auto* input = SceneObject::Create("Input")->AddComponent<Zemu::InputManagement::InputManager>();
    // OkClicker reads player 0, so the keyboard has to land in slot 0; otherwise the test stops
    // here.
    ASSERT_EQ(input->FillPlayerSlot(Zemu::InputManagement::InputDevices::Keyboard), 0);
    SceneObject::Create("Clicker")->AddComponent<OkClicker>()->button = button;
    Script().PressKey(Engine::KeyCode::Return, Engine::ScriptedInput::NextFrame());
    Frames(1);
    EXPECT_EQ(LookOf(button), "Selected");
    GameSeconds(0.25);
    EXPECT_EQ(LookOf(button), "Standard");
    EXPECT_EQ(TakeNotes(), "B:press B:release");
}

} // namespace
