#pragma once

namespace Engine
{

/// How a 2D body moves: by forces and contacts, by its velocity alone, or not at all.
enum class RigidbodyType2D
{
    Dynamic = 0,
    Kinematic = 1,
    Static = 2,
};

} // namespace Engine
