/*
 * Turns pointer events, simulated clicks and SetState calls into a few flags, from which
 * DeriveState picks the look to animate. A press flips m_isSelected at once, and the release
 * confirms it, while a pointer that leaves in between flips it back. A toggle therefore keeps the
 * flipped value after a release, and a push button drops it. An optional group can forbid
 * unselecting and is told when a toggle becomes selected. LateUpdate derives the look and advances
 * its animation, so most flag changes become visible there, while SetState derives it immediately.
 */
#include "framework/ui/controls/XButton.h"

#include "framework/ui/controls/XToggleGroup.h"

#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/BehaviourExtensions.h"

#include "engine/base/EnumInfo.h"
#include "engine/input/PointerEventData.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScrollRect.h"

namespace Zemu::UI
{

namespace
{

/// Pointer events without data, and those of the primary button, press and release.
bool IsPrimary(const Engine::PointerEventData* pointer)
{
    return !pointer || pointer->button == 0;
}

} // namespace

void XButton::Describe(Engine::TypeBuilder<XButton>& type)
{
    using Engine::FieldAccess;
    // Press, hover, current look and group are not registered here; they start from their member
    // initialisers.
    type.Base<Engine::Behaviour>()
        .DisallowMultiple()
        .Field("_isToggle", &XButton::m_isToggle)
        .Field("_ignoreHover", &XButton::m_ignoreHover)
        .Field("_isBlocked", &XButton::m_isBlocked)
        .Field("_isSelected", &XButton::m_isSelected)
        .Field("_useUnscaledTime", &XButton::m_useUnscaledTime)
        .Field("_standardState", &XButton::m_standardState)
        .Field("_hoverState", &XButton::m_hoverState)
        .Field("_selectedState", &XButton::m_selectedState)
        .Field("_blockedState", &XButton::m_blockedState)
        .Field("onPress", &XButton::onPress, {}, FieldAccess::Public)
        .Field("onRelease", &XButton::onRelease, {}, FieldAccess::Public)
        .Field("onSelect", &XButton::onSelect, {}, FieldAccess::Public)
        .Field("onDeselect", &XButton::onDeselect, {}, FieldAccess::Public)
        .Method("SimulateClick", &XButton::SimulateClick);
}

// Reading

Animation::UIAnimationState& XButton::GetAnimationState(XButtonStates state)
{
    switch (state)
    {
    case XButtonStates::Hover:
        return m_hoverState;
    case XButtonStates::Selected:
        return m_selectedState;
    case XButtonStates::Blocked:
        return m_blockedState;
    case XButtonStates::Standard:
        break;
    }
    return m_standardState;
}

XToggleGroup* XButton::ToggleGroup() const
{
    return m_toggleGroup.Get();
}

void XButton::SetToggleGroup(XToggleGroup* group)
{
    m_toggleGroup = group;
}

bool XButton::IsInteractable() const
{
    const Engine::CanvasGroup* group = GetComponentInParent<Engine::CanvasGroup>(true);
    return !group || group->Interactable();
}

// State

void XButton::SetIsBlocked(bool blocked)
{
    // The look follows at the next DeriveState. A toggle keeps its selection beneath the block and
    // shows it again once unblocked, since DeriveState tests the block first.
    m_isBlocked = blocked;
    if (!blocked)
        return;
    if (!m_isToggle)
        m_isSelected = false;
    m_isPressed = false;
}

void XButton::SetState(XButtonStates state, bool skipAnimation, bool invokeEvents)
{
    // Selected stays allowed here, because it does not break the group's rule that this toggle
    // remains selected.
    if (m_isSelected && CantBeDeselected() && state != XButtonStates::Selected)
    {
        Helpers::ZemuLogger::LogWarning(*this, "Cannot switch to state '" +
                                                   Engine::EnumInfo::ToString(state) +
                                                   "'.\nXToggleGroup won't allow it.");
        return;
    }
    // Taken before the switch, so that the events below depend on a real change of selection.
    bool wasSelected = m_isSelected;
    switch (state)
    {
    case XButtonStates::Standard:
        m_isBlocked = false;
        m_isSelected = false;
        break;
    case XButtonStates::Hover:
        m_isBlocked = false;
        // For a push button, selection means being held, so it ends here; a toggle's selection
        // outlasts the hover.
        m_isSelected = m_isSelected && m_isToggle;
        break;
    case XButtonStates::Selected:
        m_isBlocked = false;
        m_isSelected = true;
        // The flag is set before the group is told, so the group finds this button already
        // selected.
        if (XToggleGroup* group = ToggleGroup())
            group->ToggleSelected(this);
        break;
    case XButtonStates::Blocked:
        m_isBlocked = true;
        m_isSelected = m_isSelected && m_isToggle;
        break;
    }
    // Standard to Selected raises onPress, and for a toggle onSelect as well. Selected to Blocked
    // raises onRelease on a push button but nothing on a toggle, which stays selected.
    if (invokeEvents && wasSelected != m_isSelected)
    {
        (m_isSelected ? onPress : onRelease).Invoke();
        if (m_isToggle)
            (m_isSelected ? onSelect : onDeselect).Invoke();
    }
    // Ends a press in progress, so that a later PointerUp or OnPointerExit does not alter the
    // selection set here.
    m_isPressed = false;
    // Must come before SkipAnimation, which finishes the animation of m_currentState.
    DeriveState();
    if (skipAnimation)
        SkipAnimation();
}

void XButton::SimulateClick(float clickDuration)
{
    PointerDown(nullptr);
    // If the press has ended by then, for instance through OnPointerExit, PointerUp finds
    // m_isPressed false and does nothing.
    Extensions::BehaviourExtensions::DoAfter(this, clickDuration, [this] { PointerUp(nullptr); });
}

void XButton::DeselectToggle()
{
    // Unlike SetState and PointerDown, this does not ask CantBeDeselected. It raises onDeselect
    // without onRelease.
    if (m_isBlocked || !IsInteractable() || !m_isToggle || !m_isSelected)
        return;
    m_isPressed = false;
    m_isSelected = false;
    onDeselect.Invoke();
}

// Pointer and drag handlers

void XButton::OnPointerExit()
{
    m_hasMouseOver = false;
    if (!m_isPressed)
        return;
    m_isPressed = false;
    // Takes back the flip made by PointerDown: a selected toggle went to false on the press and
    // returns to true here. No event is raised, and the later PointerUp is ignored.
    m_isSelected = !m_isSelected;
}

void XButton::OnDrag(Engine::PointerEventData& pointer)
{
    PassOn(&Engine::IDragHandler::OnDrag, pointer);
}

void XButton::OnBeginDrag(Engine::PointerEventData& pointer)
{
    PassOn(&Engine::IBeginDragHandler::OnBeginDrag, pointer);
}

void XButton::OnEndDrag(Engine::PointerEventData& pointer)
{
    PassOn(&Engine::IEndDragHandler::OnEndDrag, pointer);
}

// Engine callbacks

void XButton::OnEnable()
{
    SkipAnimation();
    // Looked up on every enable, so a button moved while disabled finds its new scroll view.
    m_scrollRect = GetComponentInParent<Engine::ScrollRect>();
}

void XButton::OnDisable()
{
    // Clears the hover, so that the button does not come back highlighted when it is enabled
    // again.
    m_hasMouseOver = false;
}

void XButton::LateUpdate()
{
    // Deriving first lets a changed look get its first animation step in this same frame.
    DeriveState();
    CurrentAnimationState().Update(m_useUnscaledTime);
}

// Private

bool XButton::CantBeDeselected() const
{
    XToggleGroup* group = ToggleGroup();
    return m_isToggle && group && group->ForceSelection();
}

void XButton::PointerDown(const Engine::PointerEventData* pointer)
{
    if (!IsPrimary(pointer) || m_isBlocked || !IsInteractable())
        return;
    // A toggle held by its group ignores the press entirely, without raising onPress.
    if (m_isSelected && CantBeDeselected())
        return;
    m_isSelected = !m_isSelected;
    m_isPressed = true;
    // Raised after the flags are set, so listeners already see IsPressed as true.
    onPress.Invoke();
}

void XButton::PointerUp(const Engine::PointerEventData* pointer)
{
    if (!IsPrimary(pointer) || m_isBlocked || !IsInteractable() || !m_isPressed)
        return;
    // m_isSelected already holds the value flipped by PointerDown, so true means the toggle has
    // just been switched on.
    if (m_isToggle && m_isSelected)
    {
        if (XToggleGroup* group = ToggleGroup())
            group->ToggleSelected(this);
        onSelect.Invoke();
    }
    else if (m_isToggle)
        onDeselect.Invoke();
    else
        m_isSelected = false;
    // Cleared before onRelease, whose listeners thus see the press as over. A release that ends a
    // drag skips onRelease, so scrolling a list does not count as a click.
    m_isPressed = false;
    if (!pointer || !pointer->dragging)
        onRelease.Invoke();
}

void XButton::DeriveState()
{
    if (m_isBlocked)
        m_currentState = XButtonStates::Blocked;
    else if (m_isSelected)
        m_currentState = XButtonStates::Selected;
    else if (m_hasMouseOver && !m_ignoreHover)
        m_currentState = XButtonStates::Hover;
    else
        m_currentState = XButtonStates::Standard;
    // PrepareAnimation runs once per change of look; running it every frame would keep restarting
    // the animation.
    if (m_currentState == m_lastState)
        return;
    m_lastState = m_currentState;
    CurrentAnimationState().PrepareAnimation();
}

template <class Handler>
void XButton::PassOn(void (Handler::*call)(Engine::PointerEventData&), Engine::PointerEventData& pointer)
{
    if (Engine::ScrollRect* scrollRect = m_scrollRect.Get())
        Engine::ExecuteEvents::Execute(scrollRect->GetSceneObject(), call, pointer);
}

} // namespace Zemu::UI
