/*
 * Describes a palette's stored fields and finds a colour's position in it by closeness instead of
 * exact equality.
 */
#include "framework/ui/colors/ColorPalette.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Colors
{

void ColorPalette::Describe(Engine::TypeBuilder<ColorPalette>& type)
{
    type.Field("_colors", &ColorPalette::m_colors)
        .Field("name", &ColorPalette::name, {}, Engine::FieldAccess::Public);
}

int ColorPalette::GetColorIndex(const Engine::Color& colour) const
{
    for (std::size_t i = 0; i < m_colors.size(); ++i)
    {
        Engine::Color d = m_colors[i].color - colour;
        // The limit is a distance of 0.00001. One 8-bit step in a channel, 1/255, squares to about
        // 0.000015 and so counts as a different colour.
        if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace Zemu::Colors
