/*
 * Multiplies local matrices up the parent chain, with each parent on the left so that the child's
 * pose applies first.
 */
#include "engine/rendering/TransformMatrix.h"

#include "engine/core/Transform.h"

namespace Engine
{

Matrix4x4 TransformMatrix::LocalToWorld(const Transform& transform)
{
    Matrix4x4 local =
        Matrix4x4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
    const Transform* parent = transform.Parent();
    return parent ? LocalToWorld(*parent) * local : local;
}

} // namespace Engine
