/*
 * Registers the mesh reference under the field name "sharedMesh", after Component's own
 * description.
 */
#include "engine/rendering/MeshFilter.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type)
{
    type.Base<Component>().Field("sharedMesh", &MeshFilter::m_sharedMesh);
}

} // namespace Engine
