#include "engine/ui/RichTextLabel.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void RichTextLabel::Describe(TypeBuilder<RichTextLabel>& type)
{
    type.Base<Behaviour>()
        .Field("text", &RichTextLabel::m_text)
        .Field("color", &RichTextLabel::m_color)
        .Field("fontSize", &RichTextLabel::m_fontSize);
}

} // namespace Engine
