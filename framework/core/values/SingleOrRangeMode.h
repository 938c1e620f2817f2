#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu
{

/// Whether a value-or-range setting yields its constant or a draw from its range.
enum class SingleOrRangeMode : std::int32_t
{
    Constant = 0,
    Range = 1,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::SingleOrRangeMode, Constant, Range)
