#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Engine
{

/// Where the lines of a text sit in its area: vertically at the top, middle or bottom, and each line at the
/// left, in the middle or at the right.
enum class TextAlignment : std::int32_t
{
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

} // namespace Engine

ENGINE_ENUM(Engine::TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
            BottomRight)
