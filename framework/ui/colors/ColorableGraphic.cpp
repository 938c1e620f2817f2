/*
 * Filters broadcast colours by group and hands the accepted ones to the graphic on the same
 * object.
 */
#include "framework/ui/colors/ColorableGraphic.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/Graphic.h"

namespace Zemu::UI
{

void ColorableGraphic::Describe(Engine::TypeBuilder<ColorableGraphic>& type)
{
    type.Base<Engine::Behaviour>().Requires<Engine::Graphic>().DisallowMultiple().Field(
        "_group", &ColorableGraphic::m_group);
}

void ColorableGraphic::SetColor(const Engine::Color& color, int group)
{
    // With m_group 2, a broadcast to group 2 or -1 passes and one to group 3 is dropped.
    if (group >= 0 && group != m_group)
        return;
    if (Engine::Graphic* graphic = GetComponent<Engine::Graphic>())
        graphic->SetColor(color);
}

} // namespace Zemu::UI
