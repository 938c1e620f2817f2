#pragma once

#include "engine/math/Color.h"
#include "framework/core/values/SingleOrList.h"
#include "game/customization/ColorElementType.h"
#include "game/customization/SO_CustomizationItem.h"

/// Colours for the whole game's UI and board: per element type one colour, or a list of colours that the
/// element cycles through, each step taking the type's interpolation duration.
class SO_ColorScheme : public SO_CustomizationItem
{
public:
    using Colors = Zemu::SingleOrList<Engine::Color>;

    static void Describe(Engine::TypeBuilder<SO_ColorScheme>& type);

    /// The colours of type; null for None and values that name no element.
    const Colors* GetColor(ColorElementType type) const;
    /// Seconds per colour step of type; 0 for None and values that name no element.
    float GetInterpolationDuration(ColorElementType type) const;
    /// The type has more than one colour and a duration above 0.
    bool IsAnimated(ColorElementType type) const;

private:
    /// The colours and duration fields of type, or nulls.
    std::pair<const Colors*, const float*> Element(ColorElementType type) const;

    Colors m_uiBackground;
    float m_uiBackGroundInterpolationDuration = 0;
    Colors m_uiMainElement;
    float m_uiMainElementInterpolationDuration = 0;
    Colors m_uiSecondaryElement;
    float m_uiSecondaryElementInterpolationDuration = 0;
    Colors m_uiTertiaryElement;
    float m_uiTertiaryElementInterpolationDuration = 0;
    Colors m_grid;
    float m_gridInterpolationDuration = 0;
    Colors m_pipe;
    float m_pipeInterpolationDuration = 0;
    Colors m_modifierObject;
    float m_modifierObjectInterpolationDuration = 0;
};
