/*
 * Turns a label's text and settings into a text layout and from that into mesh vertices. Setters
 * store a value and, where it affects the layout, mark vertices and layout dirty through Changed;
 * OnPopulateMesh later builds the layout and fills the mesh. Measuring and building both take
 * their input from Settings, so preferred sizes rest on the same values as the drawn text. The
 * canvas's pixel scale has no setter here, so WantsRebuild compares it with the one last built
 * for.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/TextMesh.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Font.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/TextSpriteAsset.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Inside rect by margin (left, top, right, bottom).
Rect Inset(const Rect& rect, const Vector4& margin)
{
    // The y axis points up, so the top margin comes off YMax and the bottom margin is added to
    // YMin. A 200 by 50 rectangle at the origin with margin (10, 5, 20, 3) leaves x 10 to 180 and
    // y 3 to 45.
    return Rect::MinMaxRect(rect.XMin() + margin.x, rect.YMin() + margin.w, rect.XMax() - margin.z,
                            rect.YMax() - margin.y);
}

} // namespace

void RichTextLabel::Describe(TypeBuilder<RichTextLabel>& type)
{
    type.Base<MaskableGraphic>()
        .Field("text", &RichTextLabel::m_text)
        .Field("richText", &RichTextLabel::m_richText)
        .Field("fontSize", &RichTextLabel::m_fontSize)
        .Field("font", &RichTextLabel::m_font)
        .Field("fontMaterial", &RichTextLabel::m_fontMaterial)
        .Field("fontStyle", &RichTextLabel::m_fontStyle)
        .Field("enableAutoSizing", &RichTextLabel::m_enableAutoSizing)
        .Field("fontSizeMin", &RichTextLabel::m_fontSizeMin)
        .Field("fontSizeMax", &RichTextLabel::m_fontSizeMax)
        .Field("spriteAsset", &RichTextLabel::m_spriteAsset)
        .Field("alignment", &RichTextLabel::m_alignment)
        .Field("lineSpacing", &RichTextLabel::m_lineSpacing)
        .Field("enableWordWrapping", &RichTextLabel::m_enableWordWrapping)
        .Field("overflowMode", &RichTextLabel::m_overflowMode)
        .Field("margin", &RichTextLabel::m_margin);
}

void RichTextLabel::SetText(std::string text)
{
    // Equal text marks nothing dirty, so a caller may set it each frame for the price of a
    // comparison.
    if (text == m_text)
        return;
    m_text = std::move(text);
    Changed();
}

void RichTextLabel::SetRichText(bool richText)
{
    if (richText == m_richText)
        return;
    m_richText = richText;
    Changed();
}

Font* RichTextLabel::FontAsset() const
{
    return m_font.Get();
}

void RichTextLabel::SetFontAsset(Font* font)
{
    // Marks the label dirty even when the font is the same one.
    m_font = font;
    Changed();
}

Material* RichTextLabel::FontMaterial() const
{
    return m_fontMaterial.Get();
}

void RichTextLabel::SetFontMaterial(Material* material)
{
    // The material is not part of Settings, so neither the layout nor the vertices depend on it
    // and nothing is marked dirty.
    m_fontMaterial = material;
}

Material* RichTextLabel::MaterialForRendering() const
{
    Material* own = GetMaterial();
    return own ? own : m_fontMaterial.Get();
}

void RichTextLabel::SetFontSize(float size)
{
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    Changed();
}

void RichTextLabel::SetStyle(FontStyle style)
{
    m_fontStyle = style;
    Changed();
}

void RichTextLabel::SetEnableAutoSizing(bool enable)
{
    m_enableAutoSizing = enable;
    Changed();
}

void RichTextLabel::SetFontSizeMin(float size)
{
    m_fontSizeMin = size;
    Changed();
}

void RichTextLabel::SetFontSizeMax(float size)
{
    m_fontSizeMax = size;
    Changed();
}

TextSpriteAsset* RichTextLabel::SpriteAsset() const
{
    return m_spriteAsset.Get();
}

void RichTextLabel::SetSpriteAsset(TextSpriteAsset* asset)
{
    m_spriteAsset = asset;
    Changed();
}

void RichTextLabel::SetAlignment(TextAlignment alignment)
{
    m_alignment = alignment;
    Changed();
}

void RichTextLabel::SetLineSpacing(float spacing)
{
    m_lineSpacing = spacing;
    Changed();
}

void RichTextLabel::SetEnableWordWrapping(bool enable)
{
    m_enableWordWrapping = enable;
    Changed();
}

void RichTextLabel::SetOverflowMode(TextOverflowMode mode)
{
    m_overflowMode = mode;
    Changed();
}

void RichTextLabel::SetMargin(const Vector4& margin)
{
    m_margin = margin;
    Changed();
}

const TextLayout& RichTextLabel::Layout()
{
    // Lets a caller read the layout straight after a setter. The reference is to the member that
    // OnPopulateMesh overwrites, so what it shows changes with the next rebuild.
    if (IsVerticesDirty())
        Rebuild();
    return m_layout;
}

float RichTextLabel::MeasureWidth() const
{
    // Passes no width, so lines are not wrapped. The left and right margins are added because
    // OnPopulateMesh takes them off again.
    return TextLayout::Measure(m_text, Settings(CurrentPixelsPerUnit())).x + m_margin.x + m_margin.z;
}

float RichTextLabel::MeasureHeight(float width) const
{
    // Margins wider than the label leave a width of zero: 30 less 20 on both sides would otherwise
    // be -10.
    float inner = std::max(width - m_margin.x - m_margin.z, 0.0f);
    return TextLayout::Measure(m_text, Settings(CurrentPixelsPerUnit()), inner).y + m_margin.y + m_margin.w;
}

void RichTextLabel::CalculateLayoutInputHorizontal()
{
    m_preferredWidth = MeasureWidth();
}

void RichTextLabel::CalculateLayoutInputVertical()
{
    // The height depends on the wrapped width, so the rectangle must already have its final width
    // when this runs.
    m_preferredHeight = MeasureHeight(GetPixelAdjustedRect().width);
}

bool RichTextLabel::WantsRebuild() const
{
    // The built scale starts at 0, so a label not yet populated wants a rebuild at any other
    // scale.
    return CurrentPixelsPerUnit() != m_builtPixelsPerUnit;
}

void RichTextLabel::OnPopulateMesh(VertexHelper& helper)
{
    // One reading serves both the record and the layout, so the two agree and WantsRebuild stays
    // false until the scale changes.
    m_builtPixelsPerUnit = CurrentPixelsPerUnit();
    m_layout =
        TextLayout::Build(m_text, Settings(m_builtPixelsPerUnit), Inset(GetPixelAdjustedRect(), m_margin));
    TextMesh::Fill(helper, m_layout);
}

TextLayoutSettings RichTextLabel::Settings(float pixelsPerUnit) const
{
    TextLayoutSettings settings;
    settings.font = m_font.Get();
    settings.fontSize = m_fontSize;
    settings.fontStyle = m_fontStyle;
    settings.color = GetColor();
    settings.richText = m_richText;
    settings.spriteAsset = m_spriteAsset.Get();
    settings.alignment = m_alignment;
    settings.wordWrapping = m_enableWordWrapping;
    settings.overflow = m_overflowMode;
    settings.lineSpacing = m_lineSpacing;
    settings.autoSize = m_enableAutoSizing;
    settings.fontSizeMin = m_fontSizeMin;
    settings.fontSizeMax = m_fontSizeMax;
    settings.pixelsPerUnit = pixelsPerUnit;
    return settings;
}

float RichTextLabel::CurrentPixelsPerUnit() const
{
    const Canvas* canvas = GetCanvas();
    // Without a canvas one unit counts as one pixel.
    return canvas ? canvas->PixelsPerUnit() : 1.0f;
}

void RichTextLabel::Changed()
{
    // The vertices cover the drawn text, the layout its preferred size; a changed setting can
    // affect both.
    SetVerticesDirty();
    SetLayoutDirty();
}

} // namespace Engine
