#include "engine/ui/RichTextLabel.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/TextRenderer.h"

namespace Engine
{

void RichTextLabel::Describe(TypeBuilder<RichTextLabel>& type)
{
    type.Base<Behaviour>()
        .Field("text", &RichTextLabel::m_text)
        .Field("color", &RichTextLabel::m_color)
        .Field("fontSize", &RichTextLabel::m_fontSize)
        .Field("font", &RichTextLabel::m_font)
        .Field("fontMaterial", &RichTextLabel::m_fontMaterial)
        .Field("fontStyle", &RichTextLabel::m_fontStyle)
        .Field("enableAutoSizing", &RichTextLabel::m_enableAutoSizing)
        .Field("fontSizeMin", &RichTextLabel::m_fontSizeMin)
        .Field("fontSizeMax", &RichTextLabel::m_fontSizeMax)
        .Field("alignment", &RichTextLabel::m_alignment)
        .Field("enableWordWrapping", &RichTextLabel::m_enableWordWrapping)
        .Field("overflowMode", &RichTextLabel::m_overflowMode);
}

void RichTextLabel::DrawOnScreen(DrawContext& context)
{
    const Transform* transform = GetTransform();
    Vector3 position = transform->Position();
    TextRenderer::DrawRich(context, m_text, {position.x, position.y}, m_color,
                           m_fontSize * transform->LossyScale().y);
}

} // namespace Engine
