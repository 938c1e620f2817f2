#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu
{

/// A point of the unit square (y grows upwards), as the anchors of a rect transform name it.
enum class Anchor : std::int32_t
{
    Center = 0,
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    Right = 4,
    BottomRight = 5,
    Bottom = 6,
    BottomLeft = 7,
    Left = 8,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::Anchor, Center, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left)
