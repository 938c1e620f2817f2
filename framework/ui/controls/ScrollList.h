#pragma once

// Sections: reading, scrolling, settings, engine callbacks, input, moving, selection.

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/routines/Routine.h"

#include <vector>

namespace Engine
{
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Zemu::UI
{

/// A vertical list of the rectangles under it that scrolls with momentum under drags, the mouse wheel and
/// menu input, glides to the nearest item once it slows down, fades items by their distance from the
/// selection line (the container's top) and raises selectionEvent when the item on that line is chosen.
/// It takes input one frame after it is enabled, and only once a fade around it has ended.
class ScrollList : public Engine::Behaviour
{
public:
    /// Container units scrolled per unit of speed and frame.
    static constexpr float ANCHOR_SCROLL_MULTIPLIER = 100.0f;
    static constexpr float MAX_SCROLL_SPEED = 10.0f;

    static void Describe(Engine::TypeBuilder<ScrollList>& type);

    // Reading
    Engine::RectTransform* ItemContainer() const;
    int ChildAmount() const { return static_cast<int>(m_items.size()); }
    /// The item nearest the selection line; -1 without items.
    int GetSelectedChildIndex() const;
    float Speed() const { return m_inputSpeed; }
    bool IsInputBlocked() const { return m_blockInput; }

    // Scrolling
    /// Puts the item at index (clamped to the items) on the line, while the list is active.
    void ScrollToIndex(int index);
    /// The input manager's player slot the list reads, 0..3.
    void SetPlayerIndex(int playerIndex);

    // Settings
    void SetTouchRect(Engine::RectTransform* rect);
    void SetSelectionRect(Engine::RectTransform* rect);
    void SetUseInputManager(bool use) { m_useInputManager = use; }
    void SetMouseWheelScrolling(bool scrolling) { m_mouseWheelScrolling = scrolling; }

    Engine::ListenerList<> selectionEvent;
    bool AllowScroll = true;
    bool AllowSelect = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Routine StartUp();
    void MenuInput(float dt);
    void PointerInput();
    void ScrollByHand();
    void AutoScroll(float dt);
    void UpdateItemAlphas();
    /// The item's anchored y plus the container's top offset.
    float Distance(int index) const;
    float ItemY(int index) const;
    /// The nearest item ahead for a speed (of all for 0); -1 when there is none.
    int NearestAhead(float speed) const;
    /// The first active item whose world rectangle holds the point; -1 when none does.
    int ItemAt(const Engine::Vector2& worldPoint) const;
    bool SelectionAllowed(bool byPointer);

    bool m_useInputManager = true;
    int m_playerIndex = 0;
    bool m_useMouse = true;
    bool m_mouseWheelScrolling = false;
    Engine::Ref<Engine::RectTransform> m_touchRectTransform;
    Engine::Ref<Engine::RectTransform> m_selectionRectTransform;
    float m_regularInputSpeed = 0.5f;
    float m_dragSpeed = 0.5f;
    float m_mouseWheelSpeed = 0.5f;
    float m_inputDecelerationSpeed = 5;
    int m_alphaFalloff = 30;
    float m_autoScrollSpeed = 5;
    float m_autoDecelerationSpeed = 8;
    float m_minDragDistance = 0.5f;
    float m_maxSelectionSpeed = 0.1f;
    Engine::Ref<Engine::RectTransform> m_itemContainer;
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

} // namespace Zemu::UI
