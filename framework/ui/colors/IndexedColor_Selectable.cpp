/*
 * Copies five indexed colours into the colour block of the selectable on the same object. One
 * handler serves all five subscriptions and rebuilds the five state colours together, whichever of
 * them reported.
 */
#include "framework/ui/colors/IndexedColor_Selectable.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Selectable.h"

namespace Zemu::Colors
{

void IndexedColor_Selectable::Describe(Engine::TypeBuilder<IndexedColor_Selectable>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::Selectable>()
        .Field("_normalColor", &IndexedColor_Selectable::m_normalColor)
        .Field("_highlightedColor", &IndexedColor_Selectable::m_highlightedColor)
        .Field("_pressedColor", &IndexedColor_Selectable::m_pressedColor)
        .Field("_selectedColor", &IndexedColor_Selectable::m_selectedColor)
        .Field("_disabledColor", &IndexedColor_Selectable::m_disabledColor);
}

void IndexedColor_Selectable::Awake()
{
    m_s = GetComponent<Engine::Selectable>();
    for (IndexedColor* colour : All())
        colour->onColorChanged.Add(this, &IndexedColor_Selectable::ApplyColors);
    // Sets the starting colours, since no event has fired yet; the empty colour is only there to
    // fit the handler's signature.
    ApplyColors({});
}

void IndexedColor_Selectable::OnDestroy()
{
    for (IndexedColor* colour : All())
        colour->onColorChanged.Remove(this, &IndexedColor_Selectable::ApplyColors);
}

void IndexedColor_Selectable::ApplyColors(Engine::Color)
{
    Engine::Selectable* selectable = m_s.Get();
    if (!selectable)
        return;
    // Starting from the selectable's present block keeps its other settings, as only the five
    // colours are replaced before it is written back.
    Engine::ColorBlock block = selectable->Colors();
    // An immediate switch runs this once per indexed colour. The palette index has changed before
    // the first report, so each run yields the same five colours.
    block.normalColor = m_normalColor.CurrentColor();
    block.highlightedColor = m_highlightedColor.CurrentColor();
    block.pressedColor = m_pressedColor.CurrentColor();
    block.selectedColor = m_selectedColor.CurrentColor();
    block.disabledColor = m_disabledColor.CurrentColor();
    selectable->SetColors(block);
}

} // namespace Zemu::Colors
