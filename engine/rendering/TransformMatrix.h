#pragma once

#include "engine/math/Matrix4x4.h"

namespace Engine
{

class Transform;

/// The matrices of a transform's pose.
class TransformMatrix
{
public:
    /// Maps points of the transform's own space into the world (every ancestor's pose applied).
    static Matrix4x4 LocalToWorld(const Transform& transform);
};

} // namespace Engine
