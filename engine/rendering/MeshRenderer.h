#pragma once

#include "engine/rendering/Renderer.h"

namespace Engine
{

/// Draws the mesh of its object's mesh filter, every sub-mesh with the one material: each vertex in the
/// material's main colour times its own colour (white without colours). Triangles are drawn in their
/// order, seen along the camera's view.
class MeshRenderer : public Renderer
{
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    void Draw(DrawContext& context) override;
};

} // namespace Engine
