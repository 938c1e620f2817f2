#include "engine/ui/Graphic.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Base<Behaviour>().Field("color", &Graphic::m_color);
}

} // namespace Engine
