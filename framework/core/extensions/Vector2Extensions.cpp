/*
 * Places 2D vectors on the ground plane and prints them, sharing the rounding of
 * Vector3Extensions.
 */
#include "framework/core/extensions/Vector2Extensions.h"

#include "framework/core/extensions/Vector3Extensions.h"

#include "engine/text/Format.h"

namespace Zemu::Extensions
{

Engine::Vector3 Vector2Extensions::ToVector3_XZ(const Engine::Vector2& value)
{
    return {value.x, 0.0f, value.y};
}

// With 3 decimals, 1.0625 prints as 1.062, because 1062.5 rounds to the even 1062.
std::string Vector2Extensions::ToDetailedString(const Engine::Vector2& value, int decimals)
{
    return Engine::Format("(x: {0}, y: {1})", Vector3Extensions::RoundComponent(value.x, decimals),
                          Vector3Extensions::RoundComponent(value.y, decimals));
}

} // namespace Zemu::Extensions
