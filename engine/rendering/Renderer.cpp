/*
 * Settles which material a renderer draws with. A camera replacement chosen by tag wins, then the
 * renderer's own copy, then the shared material. Only the shared material and the sorting order
 * are described as fields.
 */
#include "engine/rendering/Renderer.h"

#include "engine/rendering/DrawContext.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Base<Behaviour>()
        .Field("material", &Renderer::m_sharedMaterial)
        .Field("sortingOrder", &Renderer::m_sortingOrder);
}

void Renderer::SetSharedMaterial(Material* material)
{
    m_sharedMaterial = material;
    // Without this the old copy would keep hiding the new shared material in ActiveMaterial.
    m_ownMaterial.reset();
}

Material* Renderer::GetMaterial()
{
    // The clone is taken once, so later changes to the shared material don't reach it through
    // here.
    if (!m_ownMaterial)
        m_ownMaterial =
            m_sharedMaterial ? m_sharedMaterial->Clone() : std::make_unique<Material>("Default (Instance)");
    return m_ownMaterial.get();
}

const Material* Renderer::ActiveMaterial() const
{
    return m_ownMaterial ? m_ownMaterial.get() : m_sharedMaterial.Get();
}

const Material* Renderer::DrawnMaterial(const DrawContext& context) const
{
    const Material* replacement = context.ReplacementFor(Tag());
    return replacement ? replacement : ActiveMaterial();
}

} // namespace Engine
