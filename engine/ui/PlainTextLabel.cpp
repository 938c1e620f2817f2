#include "engine/ui/PlainTextLabel.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/TextRenderer.h"

namespace Engine
{

void PlainTextLabel::Describe(TypeBuilder<PlainTextLabel>& type)
{
    type.Base<Behaviour>().Field("text", &PlainTextLabel::m_text).Field("color", &PlainTextLabel::m_color);
}

void PlainTextLabel::DrawOnScreen(DrawContext& context)
{
    const Transform* transform = GetTransform();
    Vector3 position = transform->Position();
    TextRenderer::DrawPlain(context, m_text, {position.x, position.y}, m_color,
                            TextRun().size * transform->LossyScale().y);
}

} // namespace Engine
