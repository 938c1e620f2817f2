#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI::Animation
{

/// The member of a UI rectangle transform that a step animates.
enum class RectTransformPropertyTypes : std::int32_t
{
    AnchorMin = 0,
    AnchorMax = 1,
    AnchoredPosition = 2,
    Pivot = 3,
    OffsetMin = 4,
    OffsetMax = 5,
    SizeDelta = 6,
};

} // namespace Zemu::UI::Animation

ENGINE_ENUM(Zemu::UI::Animation::RectTransformPropertyTypes, AnchorMin, AnchorMax, AnchoredPosition, Pivot,
            OffsetMin, OffsetMax, SizeDelta)
