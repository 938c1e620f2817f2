#pragma once

namespace Engine
{

/// How a force is applied: spread over the next physics step, or as an instant change of momentum.
enum class ForceMode2D
{
    Force = 0,
    Impulse = 1,
};

} // namespace Engine
