#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI
{

/// Which side of a rectangle follows the other when one is scaled.
enum class SizeDependencies : std::int32_t
{
    None = 0,
    WidthControlsHeight = 1,
    HeightControlsWidth = 2,
};

} // namespace Zemu::UI

ENGINE_ENUM(Zemu::UI::SizeDependencies, None, WidthControlsHeight, HeightControlsWidth)
