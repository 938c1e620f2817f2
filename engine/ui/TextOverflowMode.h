#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Engine
{

/// What a label does with text that does not fit its rectangle.
enum class TextOverflowMode : std::int32_t
{
    /// Draws past the rectangle.
    Overflow = 0,
    /// Cuts the text and ends it with an ellipsis.
    Ellipsis = 1,
    /// Cuts the text at the rectangle.
    Truncate = 2,
};

} // namespace Engine

ENGINE_ENUM(Engine::TextOverflowMode, Overflow, Ellipsis, Truncate)
