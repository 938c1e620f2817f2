/*
 * Checks small UI components and helper functions on objects built by hand. Components that act
 * once enabled are added to inactive objects, get their stored fields written through StoredFields
 * and are activated last, so they start with the final values. Buttons report into one click
 * counter, and time moves only when a test runs frames, which makes every delay exact.
 */
#include "game/ui/AutoMoveUI.h"
#include "game/ui/InputControlledUIButton.h"
#include "game/ui/RemoteButtonClicker.h"
#include "game/ui/UI_Extensions.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Engine;
using namespace Brindlet::UI;

class SmallWidgetsTest : public Support::GameFixture
{
protected:
    /// An inactive object with a rectangle, to be set up and activated as a scene would.
    SceneObject* Inactive(const char* name, SceneObject* parent = nullptr)
    {
        SceneObject* object = SceneObject::Create(name, parent);
        object->SetActive(false);
        object->ReplaceTransform<RectTransform>();
        return object;
    }
    /// A button that counts its clicks.
    Button* CountingButton(SceneObject* object)
    {
        auto* button = object->AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
        return button;
    }
    // Sum over all buttons made by CountingButton in this test; GoogleTest builds a new fixture
    // for each test, so it starts at 0.
    int clicks = 0;
};

// The position held before activation, y 50, is the target, and the offset is added to it for the
// start: 50 - 200 = -150.
TEST_F(SmallWidgetsTest, AutoMoveSlidesFromItsOffsetToItsPlaceBySmoothstep)
{
    SceneObject* object = Inactive("Bottom");
    auto* rect = object->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({0, 50});
    auto* move = object->AddComponent<AutoMoveUI>();
    StoredFields::SetField(move, "_startOffset", Vector2(0, -200));
    StoredFields::SetField(move, "_moveWhenEnabled", true);
    StoredFields::SetField(move, "_whenEnabledDelay", 0.5f);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -150);
    // Half a second of waiting, then one second of move: halfway up at its middle.
    for (float y : {-150.0f, -150.0f, -118.75f, -50.0f, 18.75f, 50.0f})
    {
        // The frames at 0.25 and 0.5 s end within the delay. At 0.75 s a quarter of the move is
        // done: smoothstep t * t * (3 - 2 * t) gives 0.15625, and -150 + 0.15625 * 200 = -118.75.
        // The last frame, at 1.5 s, reaches 50.
        Frames(1, 0.25);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, y) << Time::GameTime();
    }

    // With no delay the rect jumps back to its start within the call, before a frame runs.
    move->MoveToTarget(0);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -150);
    move->PlaceAtTarget();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 50);
    // A move of zero length has to end at the target within the call, with no frame to finish it.
    StoredFields::SetField(move, "_moveDuration", 0.0f);
    move->MoveToTarget(0);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 50);
}

/// Which key presses click a back button, by the button's keys and the groups above it.
struct KeyCase
{
    // Becomes the last part of the test's name, so it has to be unique among the rows and made of
    // letters, digits and underscores.
    const char* name;
    // Must not be empty, as the test reads the first key. Rows with Escape list it first, which
    // the test's last expectation relies on.
    std::vector<KeyCode> keys;
    KeyCode pressed;
    bool buttonInteractable;
    bool ownGroupInteractable;
    bool parentGroupInteractable;
    // Expected clicks, 0 or 1, since a row presses its key once.
    int clicks;
};

class InputControlledUIButtonTest : public SmallWidgetsTest, public ::testing::WithParamInterface<KeyCase>
{
};

TEST_P(InputControlledUIButtonTest, AKeyOfAnEscapeButtonClicksItOnlyWhereEveryGroupLetsIt)
{
    const KeyCase& key = GetParam();
    SceneObject* parent = Inactive("Menu");
    parent->AddComponent<CanvasGroup>()->SetInteractable(key.parentGroupInteractable);
    SceneObject* object = Inactive("Back", parent);
    // Back is switched on itself but stays inactive under Menu, so activating Menu at the end
    // enables the whole set-up at once.
    object->SetActive(true);
    object->AddComponent<CanvasGroup>()->SetInteractable(key.ownGroupInteractable);
    Button* button = CountingButton(object);
    button->SetInteractable(key.buttonInteractable);
    auto* input = object->AddComponent<InputControlledUIButton>();
    StoredFields::SetField(input, "_keys", key.keys);
    parent->SetActive(true);
    // Both frame numbers are taken before any frame runs, so the release comes exactly one frame
    // after the press.
    Script().PressKey(key.pressed, ScriptedInput::NextFrame());
    Script().ReleaseKey(key.pressed, ScriptedInput::NextFrame() + 1);
    Frames(3);
    EXPECT_EQ(clicks, key.clicks);
    // Disabled for good without Escape, even when enabled again.
    input->SetEnabled(true);
    // False is expected just for the row whose keys lack Escape. Rows that miss their click for
    // another reason, such as a group switched off, have to stay enabled.
    EXPECT_EQ(input->Enabled(), key.clicks == 1 || key.keys.front() == KeyCode::Escape);
}

// The last three rows each differ from EscapeClicks in a single flag, so a failing one names the
// check that broke.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputControlledUIButtonTest,
    ::testing::Values(
        KeyCase{"EscapeClicks", {KeyCode::Escape}, KeyCode::Escape, true, true, true, 1},
        KeyCase{"AnyKeyOfAnEscapeButton",
                {KeyCode::Escape, KeyCode::Backspace},
                KeyCode::Backspace,
                true,
                true,
                true,
                1},
        KeyCase{"OtherKeyDoesNot", {KeyCode::Escape}, KeyCode::Return, true, true, true, 0},
        KeyCase{"ButtonWithoutEscapeNever", {KeyCode::Return}, KeyCode::Return, true, true, true, 0},
        KeyCase{"NotInteractableButton", {KeyCode::Escape}, KeyCode::Escape, false, true, true, 0},
        KeyCase{"OwnGroupOff", {KeyCode::Escape}, KeyCode::Escape, true, false, true, 0},
        KeyCase{"ParentGroupOff", {KeyCode::Escape}, KeyCode::Escape, true, true, false, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SmallWidgetsTest, TheRemoteClickerClicksAfterItsDelayAndNotWithoutButton)
{
    Button* button = CountingButton(SceneObject::Create("Target"));
    SceneObject* object = Inactive("Clicker");
    auto* clicker = object->AddComponent<RemoteButtonClicker>();
    StoredFields::SetField(clicker, "_button", Ref<Button>(button));
    StoredFields::SetField(clicker, "_autoClickDelay", 0.5f);
    object->SetActive(true);
    // 0.25 and 0.5 are exact in binary, so the second frame meets the delay without rounding.
    Frames(1, 0.25);
    EXPECT_EQ(clicks, 0);
    Frames(1, 0.25);
    EXPECT_EQ(clicks, 1);

    // Without an argument the click happens inside the call; with a delay, even 0, it waits for
    // the next frame.
    clicker->Fire();
    EXPECT_EQ(clicks, 2);
    clicker->Fire(0);
    EXPECT_EQ(clicks, 2);
    Frames(1);
    EXPECT_EQ(clicks, 3);
    // With an empty reference Fire has to do nothing.
    StoredFields::SetField(clicker, "_button", Ref<Button>());
    clicker->Fire();
    EXPECT_EQ(clicks, 3);
}

TEST_F(SmallWidgetsTest, CanvasGroupsAboveAButtonDecideWhetherItIsInteractable)
{
    SceneObject* menu = SceneObject::Create("Menu");
    SceneObject* row = SceneObject::Create("Row", menu);
    Button* button = SceneObject::Create("Button", row)->AddComponent<Button>();
    EXPECT_TRUE(UI_Extensions::IsCanvasGroupInteractable(*button));
    auto* group = menu->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(UI_Extensions::IsCanvasGroupInteractable(*button));
    // A disabled group no longer counts, although its interactable flag is still false.
    group->SetEnabled(false);
    EXPECT_TRUE(UI_Extensions::IsCanvasGroupInteractable(*button));
}

TEST_F(SmallWidgetsTest, AWorldSpaceRectSpansTheCornersAndAColourCopyTakesTheAlpha)
{
    auto* rect = SceneObject::Create("Box")->ReplaceTransform<RectTransform>();
    rect->SetSizeDelta({4, 2});
    rect->SetPosition({1, 1, 0});
    // The box is centred on (1, 1), so it runs from 1 - 2 = -1 to 3 across and from 1 - 1 = 0 to 2
    // upwards.
    Rect world = UI_Extensions::ToWorldSpaceRect(*rect);
    EXPECT_FLOAT_EQ(world.x, -1);
    EXPECT_FLOAT_EQ(world.y, 0);
    EXPECT_FLOAT_EQ(world.width, 4);
    EXPECT_FLOAT_EQ(world.height, 2);
    Color copy = UI_Extensions::GetCopyWithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.4f);
    EXPECT_EQ(copy, Color(0.1f, 0.2f, 0.3f, 0.4f));
}

} // namespace
