#pragma once

#include "engine/reflection/EnumInfo.h"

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
    /// Cut at the area's edges.
    Masking = 2,
    /// Lines that do not fit, and characters past the right edge, are left out.
    Truncate = 3,
};

} // namespace Engine

ENGINE_ENUM(Engine::TextOverflowMode, Overflow, Ellipsis, Masking, Truncate)
