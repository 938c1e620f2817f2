#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu
{

/// A corner of the unit square; each has the number of the Anchor at the same point.
enum class Corner : std::int32_t
{
    TopLeft = 1,
    TopRight = 3,
    BottomRight = 5,
    BottomLeft = 7,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::Corner, TopLeft, TopRight, BottomRight, BottomLeft)
