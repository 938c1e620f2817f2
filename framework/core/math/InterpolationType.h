#pragma once

#include "engine/base/EnumInfo.h"

#include <cstdint>

namespace Zemu
{

/// The framework-wide easing selector: which curve turns a linear 0..1 factor into an eased one.
/// The values 11 to 19 are not members.
enum class InterpolationType : std::int32_t
{
    Linear = 0,
    Smooth = 1,
    Smoother = 2,
    Squared = 3,
    InverseSquared = 4,
    Cubic = 5,
    InverseCubic = 6,
    Quartic = 7,
    InverseQuartic = 8,
    Sin = 9,
    InverseSin = 10,
    EaseInBack = 20,
    EaseOutBack = 21,
    EaseInOutBack = 22,
    InElastic = 23,
    OutElastic = 24,
    InBounce = 25,
    OutBounce = 26,
};

} // namespace Zemu

ENGINE_ENUM(Zemu::InterpolationType, Linear, Smooth, Smoother, Squared, InverseSquared, Cubic, InverseCubic,
            Quartic, InverseQuartic, Sin, InverseSin, EaseInBack, EaseOutBack, EaseInOutBack, InElastic,
            OutElastic, InBounce, OutBounce)
