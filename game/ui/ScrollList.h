#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <vector>

namespace Engine
{
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace Engine

namespace Brindlet::UI
{

/// The wheel-like vertical list of the game's selection menus. The player drags its item container with
/// the pointer; it coasts, slows down and snaps the nearest item in its direction of motion onto the
/// selection line (the container's top, where its first item sits at container y 0), and items fade with
/// their distance from that line. A tap on the selection area raises the selection event for the item on
/// the line (unless it is a locked list entry); a tap on another item scrolls that item onto the line.
class ScrollList : public Engine::Behaviour
{
public:
    /// Container movement in UI units per unit of speed and frame.
    static constexpr float ANCHOR_SCROLL_MULTIPLIER = 100;

    static void Describe(Engine::TypeBuilder<ScrollList>& type);

    Engine::RectTransform* ItemContainer() const { return m_itemContainer.Get(); }
    /// True once the list takes input (some frames after it was enabled).
    bool Ready() const { return !m_blockInput; }

    // Items
    /// Takes the container's current children as the items, in child order; call it after adding or
    /// removing rows.
    void ResetItems();
    /// The item nearest the selection line (the first on a tie), active or not; -1 without items.
    int GetSelectedChildIndex() const;
    /// The container's child at the selected index, or null.
    Engine::Transform* SelectedChild() const;
    /// Makes the item at index (clamped to the items) the snapping target and, while the list's object is
    /// active, puts it on the selection line at once. Nothing without items.
    void ScrollToIndex(int index);
    /// The index of transform among the items, -1 when it is none of them.
    int GetIndexOf(const Engine::Transform* transform) const;
    /// The item's offset from the selection line: 0 on it, negative below it.
    float Distance(const Engine::RectTransform& item) const;
    /// The current speed (positive moves the container up, towards later items).
    float InputSpeed() const { return m_inputSpeed; }

    /// Raised when the player selects the item on the line.
    Engine::ListenerList<>& SelectionEvent() { return m_selectionEvent; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    /// Waits for the layout and the panel's fade, then takes the scroll range and lets input in.
    Engine::Routine ReadyRoutine();
    void HandlePointer();
    void UserScroll();
    void AutoScroll();
    /// The item to snap to in the direction of motion, -1 when none qualifies.
    int NextItem() const;
    /// The qualifying item nearest the line (the first on a tie), -1 when none qualifies.
    int NearestItem(const std::function<bool(float distance)>& qualifies) const;
    void UpdateItemAlphas();
    /// Whether a release of the pointer at the world point pointer selects; a release beside the selection
    /// area makes the item under the pointer the snapping target instead.
    bool SelectionAllowed(const Engine::Vector2& pointer);
    float ContainerY() const;
    void SetContainerY(float y);

    Engine::Ref<Engine::RectTransform> m_itemContainer;
    Engine::Ref<Engine::RectTransform> m_touchRectTransform;
    Engine::Ref<Engine::RectTransform> m_selectionRectTransform;
    float m_dragSpeed = 1;
    float m_inputDecelerationSpeed = 5;
    float m_autoScrollSpeed = 5;
    float m_autoDecelerationSpeed = 8;
    float m_minDragDistance = 0.5f;
    float m_maxSelectionSpeed = 0.1f;
    float m_maxScrollSpeed = 10;
    int m_alphaFalloff = 30;
    Engine::ListenerList<> m_selectionEvent;

    std::vector<Engine::Ref<Engine::RectTransform>> m_items;
    float m_minTopValue = 0;
    float m_maxTopValue = 0;
    float m_inputSpeed = 0;
    bool m_pointerDown = false;
    bool m_isDragging = false;
    float m_lastMousePosY = 0;
    float m_mouseDownPosY = 0;
    int m_autoScrollIndex = -1;
    bool m_blockInput = true;
    Engine::Ref<Engine::CanvasGroup> m_canvasGroup;
};

} // namespace Brindlet::UI
