#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu::UI::Animation
{

/// The member of a gradient effect that a step animates.
enum class GradientEffectPropertyTypes : std::int32_t
{
    Color1 = 0,
    Color2 = 1,
    Angle = 2,
    Interpolation = 3,
    IgnoreRatio = 4,
};

} // namespace Zemu::UI::Animation

ENGINE_ENUM(Zemu::UI::Animation::GradientEffectPropertyTypes, Color1, Color2, Angle, Interpolation,
            IgnoreRatio)
