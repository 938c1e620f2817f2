#pragma once

#include "engine/base/EnumInfo.h"

namespace Brindlet::Input
{

/// The gamepad's buttons by their number in the input settings ("Button_" + number); LT and RT are the
/// triggers, read as axes.
enum class XboxButtonValues
{
    A = 0,
    B = 1,
    X = 2,
    Y = 3,
    LB = 4,
    RB = 5,
    BACK = 6,
    START = 7,
    LT = 8,
    RT = 9,
};

} // namespace Brindlet::Input

ENGINE_ENUM(Brindlet::Input::XboxButtonValues, A, B, X, Y, LB, RB, BACK, START, LT, RT)
