/*
 * Turns a key press into a click of the button on the same object. Awake decides once, from the
 * key list, whether the component works at all; Update then raises the click only if the button
 * and the canvas groups above it allow it.
 */
#include "game/ui/InputControlledUIButton.h"

#include "game/ui/UI_Extensions.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Brindlet::UI
{

void InputControlledUIButton::Describe(Engine::TypeBuilder<InputControlledUIButton>& type)
{
    type.Base<Engine::Behaviour>().Requires<Engine::Button>().Field("_keys",
                                                                    &InputControlledUIButton::m_keys);
}

void InputControlledUIButton::Awake()
{
    m_button = GetComponent<Engine::Button>();
    m_offForGood = std::find(m_keys.begin(), m_keys.end(), Engine::KeyCode::Escape) == m_keys.end();
    if (m_offForGood)
        SetEnabled(false);
}

void InputControlledUIButton::OnEnable()
{
    // Applies Awake's decision again, so enabling the component from elsewhere can't revive it.
    if (m_offForGood)
        SetEnabled(false);
}

void InputControlledUIButton::Update()
{
    Engine::Button* button = m_button.Get();
    if (!button || !button->Interactable())
        return;
    if (std::none_of(m_keys.begin(), m_keys.end(),
                     [](Engine::KeyCode key) { return Engine::Input::GetKeyDown(key); }))
        return;
    if (!UI_Extensions::IsCanvasGroupInteractable(*button))
        return;
    // The helper above passes over groups that aren't active and enabled; this test doesn't ask
    // the nearest group for that state.
    const auto* nearest = GetComponentInParent<Engine::CanvasGroup>();
    if (nearest && !nearest->Interactable())
        return;
    button->OnClick().Invoke();
}

} // namespace Brindlet::UI
