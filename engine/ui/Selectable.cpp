/*
 * Keeps flags for press, hover and selection, and turns them, with the interactable setting, into
 * one visual state. The event handlers update their flag and call EvaluateAndTransition, which
 * gets the state from Evaluate and hands a changed one to DoStateTransition to fade the graphic.
 * Setters that alter the look pass instant, which repaints even an unchanged state. Derived
 * controls that override these handlers must call them too, or the flags and tint go stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void Selectable::Describe(TypeBuilder<Selectable>& type)
{
    type.Base<Behaviour>()
        .Field("interactable", &Selectable::m_interactable)
        .Field("transition", &Selectable::m_transition)
        .Field("colors", &Selectable::m_colors)
        .Field("targetGraphic", &Selectable::m_targetGraphic);
}

void Selectable::SetInteractable(bool interactable)
{
    if (interactable == m_interactable)
        return;
    // Stored before the selection is dropped, so a deselect callback already evaluates to Disabled
    // instead of passing through Normal.
    m_interactable = interactable;
    if (!interactable && m_hasSelection)
        if (EventSystem* events = EventSystem::Find();
            events && events->CurrentSelectedGameObject() == GetSceneObject())
            events->SetSelectedGameObject(nullptr);
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const
{
    return m_interactable && (!GetSceneObject() || CanvasGroup::EffectiveInteractable(*GetSceneObject()));
}

void Selectable::SetTransition(Transition transition)
{
    m_transition = transition;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_colors = colors;
    EvaluateAndTransition(true);
}

Graphic* Selectable::TargetGraphic() const
{
    Graphic* graphic = m_targetGraphic.Get();
    return graphic ? graphic : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = graphic;
    EvaluateAndTransition(true);
}

void Selectable::Select()
{
    if (IsActiveAndEnabled())
        EventSystem::Current().SetSelectedGameObject(GetSceneObject());
}

void Selectable::OnPointerDown(const PointerEventData& pointer)
{
    if (pointer.button != 0 || !IsInteractable())
        return;
    m_pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(const PointerEventData& pointer)
{
    // Interactability is not checked here: a control disabled during a press must still drop
    // m_pointerDown, or it would look pressed once interactable again.
    if (pointer.button != 0)
        return;
    m_pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(const PointerEventData&)
{
    // Recorded even while not interactable, so the highlight can show as soon as the control
    // becomes interactable.
    m_pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(const PointerEventData&)
{
    m_pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect()
{
    m_hasSelection = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect()
{
    m_hasSelection = false;
    EvaluateAndTransition(false);
}

void Selectable::OnEnable()
{
    EvaluateAndTransition(true);
}

void Selectable::OnDisable()
{
    // Cleared so that enabling again does not bring back an old press or hover. m_state keeps its
    // value, but the instant pass in OnEnable repaints regardless.
    m_pointerInside = m_pointerDown = m_hasSelection = false;
    if (Graphic* graphic = TargetGraphic(); graphic && m_transition == Transition::ColorTint)
        graphic->CrossFadeColor(Color::White(), 0, true, true);
}

void Selectable::OnCanvasGroupChanged()
{
    EvaluateAndTransition(false);
}

void Selectable::EvaluateAndTransition(bool instant)
{
    if (!IsActiveAndEnabled())
        return;
    SelectionState state = Evaluate();
    if (state == m_state && !instant)
        return;
    m_state = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant)
{
    Graphic* graphic = TargetGraphic();
    if (!graphic || m_transition != Transition::ColorTint)
        return;
    // The order must follow the numbers of SelectionState, since the state is the index: Pressed
    // is 2 and picks pressedColor.
    const Color* colors[] = {&m_colors.normalColor, &m_colors.highlightedColor, &m_colors.pressedColor,
                             &m_colors.selectedColor, &m_colors.disabledColor};
    Color tint = *colors[static_cast<int>(state)] * m_colors.colorMultiplier;
    graphic->CrossFadeColor(tint, instant ? 0 : m_colors.fadeDuration, true, true);
}

// The order of the tests is the priority: a selected control that is held shows Pressed, and one
// with the pointer over it stays Selected.
Selectable::SelectionState Selectable::Evaluate() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_pointerDown)
        return SelectionState::Pressed;
    if (m_hasSelection)
        return SelectionState::Selected;
    if (m_pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

} // namespace Engine
