#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu
{

/// The axis a per-axis accessor reads or writes.
enum class Axis : std::int32_t
{
    X = 0,
    Y = 1,
    Z = 2,
    W = 3,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::Axis, X, Y, Z, W)
