#pragma once

#include "engine/math/Matrix4x4.h"

namespace Engine
{

class Mesh;

/// One part of a combined mesh: a mesh, which of its sub-meshes (every one when negative) and the matrix
/// that places its vertices in the combined mesh's space.
struct CombineInstance
{
    const Mesh* mesh = nullptr;
    int subMeshIndex = -1;
    Matrix4x4 transform = Matrix4x4::Identity();
};

} // namespace Engine
