/*
 * Turns a string and its settings into a text mesh and preferred sizes through TextLayout.
 * Measuring and mesh building share the Settings function, so the reported size and the drawn text
 * agree on font, wrapping and pixel scale. Setters end in Changed, which dirties both vertices and
 * layout. OnPopulateMesh records the scale it built with, and WantsRebuild compares that with the
 * canvas's current one.
 */
#include "engine/ui/PlainTextLabel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/TextMesh.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Font.h"

namespace Engine
{

void PlainTextLabel::Describe(TypeBuilder<PlainTextLabel>& type)
{
    type.Base<MaskableGraphic>()
        .Field("text", &PlainTextLabel::m_text)
        .Field("font", &PlainTextLabel::m_font)
        .Field("fontSize", &PlainTextLabel::m_fontSize)
        .Field("alignment", &PlainTextLabel::m_alignment)
        .Field("enableWordWrapping", &PlainTextLabel::m_enableWordWrapping);
}

void PlainTextLabel::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    Changed();
}

Font* PlainTextLabel::GetFont() const
{
    return m_font.Get();
}

void PlainTextLabel::SetFont(Font* font)
{
    m_font = font;
    Changed();
}

void PlainTextLabel::SetFontSize(float size)
{
    m_fontSize = size;
    Changed();
}

void PlainTextLabel::SetAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    Changed();
}

void PlainTextLabel::SetEnableWordWrapping(bool enable)
{
    m_enableWordWrapping = enable;
    Changed();
}

// The built scale starts at 0, so a label that has not been built yet wants a rebuild at any other
// scale.
bool PlainTextLabel::WantsRebuild() const
{
    return CurrentPixelsPerUnit() != m_builtPixelsPerUnit;
}

// Measures without passing the rectangle's width; otherwise the preferred width would depend on
// the very width it helps to choose.
void PlainTextLabel::CalculateLayoutInputHorizontal()
{
    m_preferredWidth = TextLayout::Measure(m_text, Settings(CurrentPixelsPerUnit())).x;
}

void PlainTextLabel::CalculateLayoutInputVertical()
{
    // Reads the rectangle's present width, so the horizontal layout has to be applied first, or
    // the lines would be wrapped to an outdated width.
    m_preferredHeight =
        TextLayout::Measure(m_text, Settings(CurrentPixelsPerUnit()), GetPixelAdjustedRect().width).y;
}

void PlainTextLabel::OnPopulateMesh(VertexHelper& helper)
{
    m_builtPixelsPerUnit = CurrentPixelsPerUnit();
    TextMesh::Fill(helper, TextLayout::Build(m_text, Settings(m_builtPixelsPerUnit), GetPixelAdjustedRect()));
}

TextLayoutSettings PlainTextLabel::Settings(float pixelsPerUnit) const
{
    TextLayoutSettings settings;
    settings.font = m_font.Get();
    settings.fontSize = m_fontSize;
    settings.color = GetColor();
    settings.richText = false;
    settings.alignment = m_alignment;
    settings.wordWrapping = m_enableWordWrapping;
    settings.pixelsPerUnit = pixelsPerUnit;
    return settings;
}

float PlainTextLabel::CurrentPixelsPerUnit() const
{
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->PixelsPerUnit() : 1.0f;
}

void PlainTextLabel::Changed()
{
    SetVerticesDirty();
    SetLayoutDirty();
}

} // namespace Engine
