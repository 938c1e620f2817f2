#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/rendering/Material.h"

#include <memory>

namespace Engine
{

class DrawContext;

/// Something the render system draws each frame while it is enabled and its object active: in rising
/// sorting order, ties in hierarchy order, through the main camera.
class Renderer : public Behaviour
{
public:
    Renderer();
    ~Renderer() override;

    static void Describe(TypeBuilder<Renderer>& type);

    // Order
    /// Lower orders are drawn first (further back); 0 by default.
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Material
    /// The material shared with other renderers; null for none (drawn as the default shader, untinted).
    Material* SharedMaterial() const { return m_sharedMaterial.Get(); }
    /// Also drops the renderer's own copy.
    void SetSharedMaterial(Material* material);
    /// The renderer's own material: a copy of the shared one made on first use (a new default material
    /// without one), so that changing it changes this renderer only.
    Material* GetMaterial();
    /// The own copy once made, else the shared material; may be null.
    const Material* ActiveMaterial() const;
    /// What drawing through context uses: the camera's replacement for this object, else ActiveMaterial.
    const Material* DrawnMaterial(const DrawContext& context) const;

    // Drawing
    /// Draws into the frame through context's camera mapping.
    virtual void Draw(DrawContext& context) = 0;

private:
    Ref<Material> m_sharedMaterial;
    std::unique_ptr<Material> m_ownMaterial;
    int m_sortingOrder = 0;
};

} // namespace Engine
