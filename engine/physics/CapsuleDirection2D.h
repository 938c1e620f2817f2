#pragma once

namespace Engine
{

/// The axis along which a 2D capsule is long.
enum class CapsuleDirection2D
{
    Vertical = 0,
    Horizontal = 1,
};

} // namespace Engine
