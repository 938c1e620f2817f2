#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Engine
{

/// The weight and slant of a face.
enum class FontStyle : std::int32_t
{
    Regular = 0,
    Bold = 1,
    Italic = 2,
    BoldItalic = 3,
};

} // namespace Engine

ENGINE_ENUM(Engine::FontStyle, Regular, Bold, Italic, BoldItalic)
