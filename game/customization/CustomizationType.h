#pragma once

#include "engine/base/EnumInfo.h"

/// The kinds of cosmetic items the shops sell.
enum class CustomizationType
{
    None = 0,
    ColorScheme = 1,
    BallColor = 2,
};

ENGINE_ENUM(CustomizationType, None, ColorScheme, BallColor)
