#pragma once

namespace Engine
{

/// The weight and slant of a face.
enum class FontStyle
{
    Regular = 0,
    Bold = 1,
    Italic = 2,
    BoldItalic = 3,
};

} // namespace Engine
