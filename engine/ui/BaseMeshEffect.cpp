/*
 * Marks the graphic on the same object as having dirty vertices on enable and on disable, so the
 * mesh is rebuilt; without a graphic nothing happens.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/ui/Graphic.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void BaseMeshEffect::Describe(TypeBuilder<BaseMeshEffect>& type)
{
    type.Base<Behaviour>();
}

Graphic* BaseMeshEffect::GetGraphic() const
{
    return GetComponent<Graphic>();
}

void BaseMeshEffect::OnEnable()
{
    Refresh();
}

void BaseMeshEffect::OnDisable()
{
    Refresh();
}

void BaseMeshEffect::Refresh() const
{
    if (Graphic* graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

} // namespace Engine
