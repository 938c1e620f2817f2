#pragma once

// A game fixture (GameFixture or one derived from it) with a selection list on a camera canvas over the whole
// 640 x 360 screen (one canvas unit per pixel, 36 per world unit): its container hangs from the selection
// line across the middle of the screen, its items are stacked downwards ITEM_SPACING apart (the first one on
// the line), the touch area is the whole screen and the selection area a band of SELECTION_HEIGHT around the
// line.

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScrollList.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"
#include "support/UiRects.h"

#include <string>

namespace Support
{

template <class Base>
class ListFixtureOn : public Base
{
protected:
    using Base::HEIGHT;
    using Base::WIDTH;

    static constexpr float ITEM_SPACING = 100;
    static constexpr float ITEM_HEIGHT = 80;
    static constexpr float SELECTION_HEIGHT = 80;

    ListFixtureOn()
    {
        Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
        canvasObject->ReplaceTransform<Engine::RectTransform>();
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(this->camera);
        canvas->SetPlaneDistance(10);
    }

    /// A list of itemCount plain items under the canvas; its object starts inactive when active is false.
    Brindlet::UI::ScrollList* MakeList(int itemCount, bool active = true)
    {
        listObject = Engine::SceneObject::Create("List", canvas->GetSceneObject());
        listObject->SetActive(false);
        auto* rect = listObject->ReplaceTransform<Engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        container =
            Engine::SceneObject::Create("Items", listObject)->ReplaceTransform<Engine::RectTransform>();
        container->SetAnchorMin({0.5f, 0.5f});
        container->SetAnchorMax({0.5f, 0.5f});
        container->SetPivot({0.5f, 1});
        container->SetSizeDelta({300, 0});
        for (int i = 0; i < itemCount; ++i)
            AddItem("Item_" + std::to_string(i));
        Engine::RectTransform* selection = StretchRect("Selection", listObject);
        selection->SetAnchorMin({0, 0.5f});
        selection->SetAnchorMax({1, 0.5f});
        selection->SetSizeDelta({0, SELECTION_HEIGHT});
        list = listObject->AddComponent<Brindlet::UI::ScrollList>();
        StoredFields::SetField(list, "_itemContainer", Engine::Ref<Engine::RectTransform>(container));
        StoredFields::SetField(list, "_touchRectTransform", Engine::Ref<Engine::RectTransform>(rect));
        StoredFields::SetField(list, "_selectionRectTransform",
                               Engine::Ref<Engine::RectTransform>(selection));
        list->SelectionEvent().AddListener([this] { ++selections; });
        listObject->SetActive(active);
        return list;
    }
    /// An item under the container, below the ones there.
    Engine::RectTransform* AddItem(const std::string& name)
    {
        auto* item = Engine::SceneObject::Create(name, container->GetSceneObject())
                         ->ReplaceTransform<Engine::RectTransform>();
        item->SetAnchorMin({0.5f, 1});
        item->SetAnchorMax({0.5f, 1});
        item->SetSizeDelta({300, ITEM_HEIGHT});
        item->SetAnchoredPosition(
            {0, -ITEM_SPACING * static_cast<float>(container->GetSceneObject()->ChildCount() - 1)});
        return item;
    }
    /// Enables the list and runs frames until it takes input.
    void MakeReady()
    {
        for (int frame = 0; frame < 10 && !list->Ready(); ++frame)
            this->Frames(1);
        ASSERT_TRUE(list->Ready());
    }
    Engine::RectTransform* Item(int index) const
    {
        return container->GetSceneObject()->Child(index)->GetComponent<Engine::RectTransform>();
    }
    /// The screen pixel of a point at canvas units (x, y) from the screen's centre.
    static Engine::Vector2 Pixel(float x, float y) { return {WIDTH / 2.0f + x, HEIGHT / 2.0f + y}; }

    Engine::Canvas* canvas = nullptr;
    Engine::SceneObject* listObject = nullptr;
    Engine::RectTransform* container = nullptr;
    Brindlet::UI::ScrollList* list = nullptr;
    int selections = 0;
};

using ListFixture = ListFixtureOn<GameFixture>;

} // namespace Support
