#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu
{

/// How an eased value becomes an integer.
enum class IntRounding : std::int32_t
{
    /// To the nearest integer, halves to the even neighbour.
    Regular = 0,
    Floor = 1,
    Ceiling = 2,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::IntRounding, Regular, Floor, Ceiling)
