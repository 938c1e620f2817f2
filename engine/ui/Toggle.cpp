/*
 * Clicks, submits and both setters go through Set, which stores the state, fades the graphic and
 * then tells the listeners. Describe binds the fields themselves, not the setters, so OnEnable
 * brings the graphic into line with the state.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

#include "engine/input/PointerEventData.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void Toggle::Describe(TypeBuilder<Toggle>& type)
{
    type.Base<Selectable>()
        .Field("isOn", &Toggle::m_isOn)
        .Field("graphic", &Toggle::m_graphic)
        .Field("onValueChanged", &Toggle::m_onValueChanged);
}

void Toggle::SetIsOn(bool on)
{
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on)
{
    Set(on, false);
}

Graphic* Toggle::GetGraphic() const
{
    return m_graphic.Get();
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_graphic = graphic;
    ShowGraphic(true);
}

void Toggle::OnPointerClick(const PointerEventData& pointer)
{
    if (pointer.button == 0 && IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!m_isOn);
}

void Toggle::OnSubmit()
{
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!m_isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    ShowGraphic(true);
}

void Toggle::Set(bool on, bool notify)
{
    // Stopping here keeps a listener that sets the same value again from looping.
    if (on == m_isOn)
        return;
    // Stored first because ShowGraphic and the listeners read the new state.
    m_isOn = on;
    ShowGraphic(false);
    if (notify)
        m_onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic(bool instant) const
{
    if (Graphic* graphic = m_graphic.Get())
        graphic->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : Colors().fadeDuration, true);
}

} // namespace Engine
