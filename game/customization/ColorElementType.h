#pragma once

#include "engine/base/EnumInfo.h"

/// The coloured elements of the UI and the board that a colour scheme paints.
enum class ColorElementType
{
    None = 0,
    UI_Background = 1,
    UI_MainElement = 2,
    UI_SecondaryElement = 3,
    UI_TertiaryElement = 4,
    Grid = 11,
    Pipe = 12,
    ModifierObject = 13,
};

ENGINE_ENUM(ColorElementType, None, UI_Background, UI_MainElement, UI_SecondaryElement, UI_TertiaryElement,
            Grid, Pipe, ModifierObject)
