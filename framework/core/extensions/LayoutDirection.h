#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu
{

/// The orientation of a layout.
enum class LayoutDirection : std::int32_t
{
    Horizontal = 0,
    Vertical = 1,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::LayoutDirection, Horizontal, Vertical)
