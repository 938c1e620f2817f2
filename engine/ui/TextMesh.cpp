/*
 * Copies a layout's quads into the mesh in order, starting a part whenever the texture changes.
 */
#include "engine/ui/TextMesh.h"

#include "engine/ui/VertexHelper.h"

#include "engine/rendering/TextLayout.h"

namespace Engine
{

void TextMesh::Fill(VertexHelper& helper, const TextLayout& layout)
{
    const Texture* texture = nullptr;
    bool first = true;
    for (const TextQuad& quad : layout.Quads())
    {
        // A null texture on the first quad would equal the initial null, hence the flag.
        if (first || quad.texture != texture)
        {
            helper.SetTexture(quad.texture);
            texture = quad.texture;
            first = false;
        }
        helper.AddRect(quad.rect, quad.uv, Color32(quad.color));
    }
}

} // namespace Engine
