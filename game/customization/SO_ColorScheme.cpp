/*
 * Keeps a colour set and a step duration for each element type and looks them up by type. Element
 * is the single place that maps a type to its pair of fields; GetColor and
 * GetInterpolationDuration each take one half of that pair, and IsAnimated combines the two.
 */
#include "game/customization/SO_ColorScheme.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

void SO_ColorScheme::Describe(Engine::TypeBuilder<SO_ColorScheme>& type)
{
    // The strings name the fields in stored data, so they must stay as spelled, including the
    // capital G in "_uiBackGroundInterpolationDuration".
    type.Base<SO_CustomizationItem>()
        .Field("_uiBackground", &SO_ColorScheme::m_uiBackground)
        .Field("_uiBackGroundInterpolationDuration", &SO_ColorScheme::m_uiBackGroundInterpolationDuration)
        .Field("_uiMainElement", &SO_ColorScheme::m_uiMainElement)
        .Field("_uiMainElementInterpolationDuration", &SO_ColorScheme::m_uiMainElementInterpolationDuration)
        .Field("_uiSecondaryElement", &SO_ColorScheme::m_uiSecondaryElement)
        .Field("_uiSecondaryElementInterpolationDuration",
               &SO_ColorScheme::m_uiSecondaryElementInterpolationDuration)
        .Field("_uiTertiaryElement", &SO_ColorScheme::m_uiTertiaryElement)
        .Field("_uiTertiaryElementInterpolationDuration",
               &SO_ColorScheme::m_uiTertiaryElementInterpolationDuration)
        .Field("_grid", &SO_ColorScheme::m_grid)
        .Field("_gridInterpolationDuration", &SO_ColorScheme::m_gridInterpolationDuration)
        .Field("_pipe", &SO_ColorScheme::m_pipe)
        .Field("_pipeInterpolationDuration", &SO_ColorScheme::m_pipeInterpolationDuration)
        .Field("_modifierObject", &SO_ColorScheme::m_modifierObject)
        .Field("_modifierObjectInterpolationDuration",
               &SO_ColorScheme::m_modifierObjectInterpolationDuration);
}

const SO_ColorScheme::Colors* SO_ColorScheme::GetColor(ColorElementType type) const
{
    // Points into this asset, so the pointer must not outlive it.
    return Element(type).first;
}

float SO_ColorScheme::GetInterpolationDuration(ColorElementType type) const
{
    const float* duration = Element(type).second;
    return duration ? *duration : 0.0f;
}

bool SO_ColorScheme::IsAnimated(ColorElementType type) const
{
    const Colors* colors = GetColor(type);
    // The null test comes first, so an unknown type is simply not animated. Three colours at 0
    // seconds are not animated either, nor is one colour at 2 seconds; three colours at 2 seconds
    // are.
    return colors && colors->Count() > 1 && GetInterpolationDuration(type) > 0;
}

std::pair<const SO_ColorScheme::Colors*, const float*> SO_ColorScheme::Element(ColorElementType type) const
{
    // A new element type needs its own case here, with its colours and duration from the same
    // element; until then it falls to the default and reads as no colours and duration 0.
    switch (type)
    {
    case ColorElementType::UI_Background:
        return {&m_uiBackground, &m_uiBackGroundInterpolationDuration};
    case ColorElementType::UI_MainElement:
        return {&m_uiMainElement, &m_uiMainElementInterpolationDuration};
    case ColorElementType::UI_SecondaryElement:
        return {&m_uiSecondaryElement, &m_uiSecondaryElementInterpolationDuration};
    case ColorElementType::UI_TertiaryElement:
        return {&m_uiTertiaryElement, &m_uiTertiaryElementInterpolationDuration};
    case ColorElementType::Grid:
        return {&m_grid, &m_gridInterpolationDuration};
    case ColorElementType::Pipe:
        return {&m_pipe, &m_pipeInterpolationDuration};
    case ColorElementType::ModifierObject:
        return {&m_modifierObject, &m_modifierObjectInterpolationDuration};
    default:
        return {nullptr, nullptr};
    }
}
