#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Engine
{

/// What a text does with what does not fit its area.
enum class TextOverflowMode : std::int32_t
{
    /// Drawn beyond the area.
    Overflow = 0,
    /// The last line that fits ends in "…" where characters were left out.
    Ellipsis = 1,
    /// Lines that do not fit, and characters past the right edge, are left out.
    Truncate = 2,
    /// Cut at the area's edges.
    Masking = 3,
};

} // namespace Engine

ENGINE_ENUM(Engine::TextOverflowMode, Overflow, Ellipsis, Truncate, Masking)
