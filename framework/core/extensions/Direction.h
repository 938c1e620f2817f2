#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu
{

/// The edge of a parent rectangle that an inset is measured from.
enum class Direction : std::int32_t
{
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::Direction, Left, Right, Top, Bottom)
