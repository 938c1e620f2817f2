#include "framework/core/extensions/QuaternionExtensions.h"

#include <cmath>

namespace Zemu::Extensions
{
namespace
{

/// angle modulo 360, moved down by a whole turn above 180.
float ClampAngle(float angle)
{
    float remainder = std::fmod(angle, 360.0f);
    return remainder <= 180.0f ? remainder : remainder - 360.0f;
}

} // namespace

Engine::Vector3 QuaternionExtensions::ClampedEulerAngles(const Engine::Quaternion& rotation)
{
    Engine::Vector3 angles = rotation.EulerAngles();
    return {ClampAngle(angles.x), ClampAngle(angles.y), ClampAngle(angles.z)};
}

} // namespace Zemu::Extensions
