#include "framework/ui/controls/ScrollList.h"

#include "framework/ui/animation/XFade.h"
#include "framework/ui/controls/ScrollListEntry.h"

#include "engine/core/SceneObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "support/StoredFields.h"
#include "support/UiFixture.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"

#include <gtest/gtest.h>

#include <cmath>

using Zemu::UI::ScrollList;

namespace
{

/// An overlay canvas over the 640 x 360 frame with the main camera showing world units as pixels, so that
/// canvas, world and screen agree. The list's top (its selection line) sits at the top of the screen and
/// its five items of 200 x 100 hang below it. The selection rectangle covers the first item's place, the
/// touch rectangle the whole column. Drags are tuned for pixels: 20 of them make a drag, and each pixel of
/// movement adds 0.005 to the speed.
class ScrollListTest : public Support::UiFixture
{
protected:
    ScrollListTest()
    {
        camera->SetOrthographicSize(HEIGHT / 2.0f);
        camera->GetTransform()->SetPosition({WIDTH / 2.0f, HEIGHT / 2.0f, -10});
        Engine::Screen::SetSize(WIDTH, HEIGHT);
        canvas = Engine::SceneObject::Create("Canvas");
        canvas->ReplaceTransform<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        touch = Place("Touch", canvas, 0, 500);
        selection = Place("Selection", canvas, 0, 100);
    }
    /// A rect of 200 x height hanging from its top at y below the parent's top.
    static Engine::RectTransform* Place(const std::string& name, Engine::SceneObject* parent, float y,
                                        float height)
    {
        auto* rect = Engine::SceneObject::Create(name, parent)->ReplaceTransform<Engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({200, height});
        rect->SetAnchoredPosition({0, y});
        return rect;
    }
    ScrollList* MakeList(Engine::SceneObject* parent = nullptr)
    {
        auto* rect = Place("List", parent ? parent : canvas, 0, 100);
        for (int i = 0; i < 5; ++i)
            Place("Item" + std::to_string(i), rect->GetSceneObject(), -100.0f * i, 100);
        rect->GetSceneObject()->SetActive(false);
        ScrollList* list = rect->GetSceneObject()->AddComponent<ScrollList>();
        StoredFields::SetField(list, "_minDragDistance", 20.0f);
        StoredFields::SetField(list, "_dragSpeed", 0.005f);
        list->SetUseInputManager(false);
        list->SetTouchRect(touch);
        list->SetSelectionRect(selection);
        list->selectionEvent.AddListener([this] { ++selections; });
        rect->GetSceneObject()->SetActive(true);
        Frames(2);
        return list;
    }
    float Top(ScrollList* list) const { return list->ItemContainer()->AnchoredPosition().y; }
    static Engine::Vector2 At(float y) { return {WIDTH / 2.0f, y}; }
    void Drag(float from, float to, int frames)
    {
        Script().Drag(At(from), At(to), Engine::ScriptedInput::NextFrame(), frames);
        Frames(frames + 2);
    }
    void Tap(float y)
    {
        Script().Click(At(y), 0, Engine::ScriptedInput::NextFrame());
        Frames(3);
    }

    Engine::SceneObject* canvas = nullptr;
    Engine::RectTransform* touch = nullptr;
    Engine::RectTransform* selection = nullptr;
    int selections = 0;
};

TEST_F(ScrollListTest, AFlingGlidesOnAndSettlesWithAnItemOnTheLine)
{
    ScrollList* list = MakeList();
    Drag(100, 200, 5);
    EXPECT_GT(Top(list), 0);
    GameSeconds(4);
    EXPECT_FLOAT_EQ(list->Speed(), 0);
    float top = Top(list);
    EXPECT_GT(top, 0);
    EXPECT_FLOAT_EQ(std::fmod(top, 100.0f), 0);
    EXPECT_EQ(list->GetSelectedChildIndex(), static_cast<int>(top / 100));
    EXPECT_EQ(selections, 0);
}

TEST_F(ScrollListTest, ScrollingPastTheEndsStopsAtTheBound)
{
    ScrollList* list = MakeList();
    Drag(300, 100, 4);
    EXPECT_FLOAT_EQ(Top(list), 0);
    Drag(20, 340, 2);
    GameSeconds(3);
    EXPECT_FLOAT_EQ(Top(list), 400);
    EXPECT_FLOAT_EQ(list->Speed(), 0);
}

TEST_F(ScrollListTest, ATapOnTheLineSelectsAndATapBelowBringsThatItemToTheLine)
{
    ScrollList* list = MakeList();
    Tap(310);
    EXPECT_EQ(selections, 1);

    // Item 2 hangs from 160 to 60, outside the selection rectangle.
    Tap(110);
    EXPECT_EQ(selections, 1);
    GameSeconds(2);
    EXPECT_FLOAT_EQ(Top(list), 200);
    EXPECT_EQ(list->GetSelectedChildIndex(), 2);

    // An entry that can't be chosen refuses.
    list->ItemContainer()->GetSceneObject()->Child(2)->AddComponent<Zemu::UI::ScrollListEntry>()->selectable =
        false;
    Tap(310);
    EXPECT_EQ(selections, 1);
}

TEST_F(ScrollListTest, AFastListRefusesSelection)
{
    ScrollList* list = MakeList();
    Drag(50, 250, 3);
    ASSERT_GT(std::abs(list->Speed()), 0.1f);
    Tap(310);
    EXPECT_EQ(selections, 0);
}

TEST_F(ScrollListTest, ItemsFadeByTheirDistanceAndScrollToIndexClamps)
{
    ScrollList* list = MakeList();
    auto alpha = [&](int i) {
        return list->ItemContainer()
            ->GetSceneObject()
            ->Child(i)
            ->GetComponent<Engine::CanvasGroup>()
            ->Alpha();
    };
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_FLOAT_EQ(alpha(1), 0.7f);
    list->ScrollToIndex(9);
    EXPECT_FLOAT_EQ(Top(list), 400);
    EXPECT_EQ(list->GetSelectedChildIndex(), 4);
}

TEST_F(ScrollListTest, InputWaitsForTheEndOfTheFadeAroundTheList)
{
    Engine::SceneObject* panel = Engine::SceneObject::Create("Panel", canvas);
    panel->ReplaceTransform<Engine::RectTransform>();
    auto* fade = panel->AddComponent<Zemu::UI::Animation::XFade>();
    fade->SetFadeDuration(1);
    fade->FadeIn();
    ScrollList* list = MakeList(panel);
    EXPECT_TRUE(list->IsInputBlocked());
    GameSeconds(1.2);
    EXPECT_FALSE(list->IsInputBlocked());
}

} // namespace
