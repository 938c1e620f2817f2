#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Zemu::Extensions
{

/// Readings of rotations.
struct QuaternionExtensions
{
    /// The Euler angles in degrees, each mapped into (-180, 180].
    static Engine::Vector3 ClampedEulerAngles(const Engine::Quaternion& rotation);
};

} // namespace Zemu::Extensions
