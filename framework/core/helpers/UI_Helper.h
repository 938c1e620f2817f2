#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace Zemu::Helpers
{

/// The pointer's position in the world and number texts of a fixed length.
class UI_Helper
{
public:
    /// The pointer's screen position (depth 0) turned into world space by the main camera: its x and y.
    /// A main camera must exist (asserted; the neutral result is the zero vector).
    static Engine::Vector2 WorldMousePosition();
    /// The number with as many integer digits as its whole part has characters (a minus sign counts) and
    /// decimals filling up to digits, the point counting too: 3.14159 with 4 digits gives "3.14", 7.25 with
    /// 5 gives "7.250". A whole part of at least digits characters is returned as it is: 123.4 with 3 gives
    /// "123".
    static std::string ToFixedDigitString(float number, int digits);
};

} // namespace Zemu::Helpers
