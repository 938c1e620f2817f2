#pragma once

// Sections: reading, state, events, pointer and drag handlers, engine callbacks.

#include "framework/ui/animation/UIAnimationState.h"
#include "framework/ui/controls/XButtonStates.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"

namespace Engine
{
class ScrollRect;
}

namespace Zemu::UI
{

class XToggleGroup;

/// A push button, or with IsToggle a toggle. Its look is one of four states, derived after every frame
/// from its flags (blocked, else selected, else hovered, else standard), each shown by an animation state
/// that the button advances itself; a change of look restarts the new state's animation from the element's
/// current values. A push button is selected while it is held down. Drags on it go on to the scroll view
/// above it, so that lists of buttons scroll.
class XButton : public Engine::Behaviour,
                public Engine::IPointerDownHandler,
                public Engine::IPointerUpHandler,
                public Engine::IPointerEnterHandler,
                public Engine::IPointerExitHandler,
                public Engine::IDragHandler,
                public Engine::IBeginDragHandler,
                public Engine::IEndDragHandler
{
public:
    /// Seconds between the press and the release of SimulateClick.
    static constexpr float SIMULATED_CLICK_DURATION = 0.2f;

    static void Describe(Engine::TypeBuilder<XButton>& type);

    // Reading
    XButtonStates CurrentState() const { return m_currentState; }
    Animation::UIAnimationState& CurrentAnimationState() { return GetAnimationState(m_currentState); }
    /// The animation state of a look; the standard one for a value outside XButtonStates.
    Animation::UIAnimationState& GetAnimationState(XButtonStates state);
    bool HasMouseOver() const { return m_hasMouseOver; }
    bool IsPressed() const { return m_isPressed; }
    /// The group it belongs to, or null.
    XToggleGroup* ToggleGroup() const;
    /// Set by the group.
    void SetToggleGroup(XToggleGroup* group);
    /// True when no canvas group lies on its object or above it, else the nearest group's own flag.
    bool IsInteractable() const;

    // State
    bool IsToggle() const { return m_isToggle; }
    void SetIsToggle(bool isToggle) { m_isToggle = isToggle; }
    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool selected) { m_isSelected = selected; }
    /// Blocked itself, or not interactable.
    bool IsBlocked() const { return m_isBlocked || !IsInteractable(); }
    /// Blocking also unselects a push button and ends a press.
    void SetIsBlocked(bool blocked);
    /// Sets the flags of state (refused with a warning for every state but Selected while a forcing group
    /// keeps it selected), raises the events of a changed selection with invokeEvents and shows the look at
    /// once, its animation finished with skipAnimation. Hover shows only while the pointer is over it.
    void SetState(XButtonStates state, bool skipAnimation = false, bool invokeEvents = true);
    /// The press now and the release clickDuration seconds of game time later.
    void SimulateClick(float clickDuration = SIMULATED_CLICK_DURATION);
    /// Between button and group: unselects a selected toggle and raises onDeselect.
    void DeselectToggle();

    // Events
    Engine::ListenerList<> onPress;
    Engine::ListenerList<> onRelease;
    Engine::ListenerList<> onSelect;
    Engine::ListenerList<> onDeselect;

    // Pointer and drag handlers (the pointer handlers also work without event data)
    void OnPointerDown(const Engine::PointerEventData& pointer) override { PointerDown(&pointer); }
    void OnPointerDown() { PointerDown(nullptr); }
    void OnPointerUp(const Engine::PointerEventData& pointer) override { PointerUp(&pointer); }
    void OnPointerUp() { PointerUp(nullptr); }
    void OnPointerEnter(const Engine::PointerEventData&) override { OnPointerEnter(); }
    void OnPointerEnter() { m_hasMouseOver = true; }
    void OnPointerExit(const Engine::PointerEventData&) override { OnPointerExit(); }
    void OnPointerExit();
    void OnDrag(Engine::PointerEventData& pointer) override;
    void OnBeginDrag(Engine::PointerEventData& pointer) override;
    void OnEndDrag(Engine::PointerEventData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Shows the look of the flags after the frame's updates.
    void LateUpdate() override;

private:
    /// A toggle that a forcing group keeps selected.
    bool CantBeDeselected() const;
    void PointerDown(const Engine::PointerEventData* pointer);
    void PointerUp(const Engine::PointerEventData* pointer);
    /// Derives the look from the flags and prepares its animation when it changed.
    void DeriveState();
    void SkipAnimation() { CurrentAnimationState().Finish(); }
    /// Hands a drag event on to the scroll view above.
    template <class Handler>
    void PassOn(void (Handler::*call)(Engine::PointerEventData&), Engine::PointerEventData& pointer);

    bool m_isToggle = false;
    bool m_ignoreHover = false;
    bool m_isBlocked = false;
    bool m_isSelected = false;
    bool m_useUnscaledTime = false;
    Animation::UIAnimationState m_standardState{"Standard"};
    Animation::UIAnimationState m_hoverState{"Hover"};
    Animation::UIAnimationState m_selectedState{"Selected"};
    Animation::UIAnimationState m_blockedState{"Blocked"};
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    XButtonStates m_lastState = XButtonStates::Standard;
    XButtonStates m_currentState = XButtonStates::Standard;
    bool m_hasMouseOver = false;
    bool m_isPressed = false;
    Engine::Ref<XToggleGroup> m_toggleGroup;
};

} // namespace Zemu::UI
