#pragma once

#include "engine/core/Behaviour.h"

namespace Engine
{

class Graphic;
class VertexHelper;

/// A component beside a graphic that rewrites the graphic's mesh each time it is built (shadows, outlines,
/// gradients, lines drawn along curves). Enabling or disabling it builds the mesh again.
class BaseMeshEffect : public Behaviour
{
public:
    static void Describe(TypeBuilder<BaseMeshEffect>& type);

    /// The graphic on the same object, or null.
    Graphic* GetGraphic() const;
    /// Rewrites helper, which holds what the graphic and the effects before this one built.
    virtual void ModifyMesh(VertexHelper& helper) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() const;
};

} // namespace Engine
