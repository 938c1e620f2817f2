#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine
{

/// A UI graphic showing a texture over its rectangle: the part uvRect names (texture coordinates, the whole
/// texture by default; beyond 0..1 the texture's edge pixels stretch).
class RawImage : public MaskableGraphic, public ILayoutElement
{
public:
    static void Describe(TypeBuilder<RawImage>& type);

    Texture* GetTexture() const;
    /// Marks the vertices for rebuild (its dirty-vertices callbacks hear of a new texture).
    void SetTexture(Texture* texture);
    Texture* MainTexture() const override;
    const Rect& UvRect() const { return m_uvRect; }
    void SetUvRect(const Rect& uvRect);

    // Layout element (priority 0): the texture's pixels of the uv rectangle are the preferred size
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    Ref<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

} // namespace Engine
