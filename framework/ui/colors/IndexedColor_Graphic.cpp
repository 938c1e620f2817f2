/*
 * Links an indexed colour to the graphic on the same object: Awake subscribes and paints once,
 * later reports repaint, and OnDestroy unsubscribes.
 */
#include "framework/ui/colors/IndexedColor_Graphic.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/Graphic.h"

namespace Zemu::Colors
{

void IndexedColor_Graphic::Describe(Engine::TypeBuilder<IndexedColor_Graphic>& type)
{
    type.Base<Engine::Behaviour>().Requires<Engine::Graphic>().Field("_color",
                                                                     &IndexedColor_Graphic::m_color);
}

void IndexedColor_Graphic::Awake()
{
    m_g = GetComponent<Engine::Graphic>();
    m_color.onColorChanged.Add(this, &IndexedColor_Graphic::ApplyColor);
    // The event fires only on updates, so the starting colour has to be applied by hand.
    ApplyColor(m_color.CurrentColor());
}

void IndexedColor_Graphic::OnDestroy()
{
    m_color.onColorChanged.Remove(this, &IndexedColor_Graphic::ApplyColor);
}

void IndexedColor_Graphic::ApplyColor(Engine::Color colour)
{
    if (Engine::Graphic* graphic = m_g.Get())
        graphic->SetColor(colour);
}

} // namespace Zemu::Colors
