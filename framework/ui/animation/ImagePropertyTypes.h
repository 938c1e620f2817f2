#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI::Animation
{

/// The member of a UI image that a step animates.
enum class ImagePropertyTypes : std::int32_t
{
    Sprite = 0,
    Color = 1,
    ImageType = 2,
    PreserveAspect = 3,
    FillCenter = 4,
    FillMethod = 5,
    FillOrigin = 6,
    FillAmount = 7,
    FillClockwise = 8,
    RaycastTarget = 9,
};

} // namespace Zemu::UI::Animation

ENGINE_ENUM(Zemu::UI::Animation::ImagePropertyTypes, Sprite, Color, ImageType, PreserveAspect, FillCenter,
            FillMethod, FillOrigin, FillAmount, FillClockwise, RaycastTarget)
