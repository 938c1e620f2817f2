#include "engine/ui/PlainTextLabel.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void PlainTextLabel::Describe(TypeBuilder<PlainTextLabel>& type)
{
    type.Base<Behaviour>().Field("text", &PlainTextLabel::m_text).Field("color", &PlainTextLabel::m_color);
}

} // namespace Engine
