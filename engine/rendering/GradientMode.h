#pragma once

namespace Engine
{

/// How a gradient passes between its keys.
enum class GradientMode
{
    /// Linear blend between neighbouring keys.
    Blend = 0,
    /// Each key holds until the next one.
    Fixed = 1,
};

} // namespace Engine
