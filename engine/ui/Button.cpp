/*
 * Sends left clicks and submits through Press, which checks that the button can be used before
 * raising the listeners; a submit also starts a routine that ends the pressed look.
 */
#include "engine/ui/Button.h"

#include "engine/input/PointerEventData.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"

namespace Engine
{

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Base<Selectable>().Field("onClick", &Button::m_onClick);
}

void Button::OnPointerClick(const PointerEventData& pointer)
{
    if (pointer.button == 0)
        Press();
}

void Button::OnSubmit()
{
    Press();
    // Checked again after Press, because a listener may have disabled the button.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    DoStateTransition(SelectionState::Pressed, false);
    // The button is a parameter, not a capture: the routine's frame keeps parameters, while the
    // temporary lambda is gone after this statement.
    StartRoutine(
        [](Button& button) -> Routine
        {
            co_await Wait::RealSeconds(button.Colors().fadeDuration);
            button.EvaluateAndTransition(true);
        }(*this));
}

void Button::Press()
{
    if (IsActiveAndEnabled() && IsInteractable())
        m_onClick.Invoke();
}

} // namespace Engine
