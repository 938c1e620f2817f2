#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/FontStyle.h"
#include "engine/rendering/TextAlignment.h"
#include "engine/rendering/TextLayout.h"
#include "engine/rendering/TextOverflowMode.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

#include <string>

namespace Engine
{

class Font;
class Material;
class TextSpriteAsset;

/// A UI label of rich text (RichText's markup, inline sprites from named sets) laid out in its rectangle
/// less its margins: font, size (or the largest that fits, between a minimum and a maximum), style,
/// alignment, line spacing, wrapping and overflow. Its colour is the text's colour where no tag says
/// otherwise. The text is laid out again only when it or a setting changes, the rectangle changes, or the
/// canvas's pixel scale does (glyphs are drawn at the pixel size they show at).
class RichTextLabel : public MaskableGraphic, public ILayoutElement
{
public:
    static void Describe(TypeBuilder<RichTextLabel>& type);

    // Text
    const std::string& Text() const { return m_text; }
    /// Lays out again only when the text differs.
    void SetText(std::string text);
    /// True (the default): markup is read; false shows it as text.
    bool RichText() const { return m_richText; }
    void SetRichText(bool richText);

    // Face
    /// The face the text is set in; null (the default) draws with the default faces.
    Font* FontAsset() const;
    void SetFontAsset(Font* font);
    /// The material the glyphs are drawn with (before the graphic's own material); null draws them plainly.
    Material* FontMaterial() const;
    void SetFontMaterial(Material* material);
    /// Canvas units; 36 by default.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    /// Bold and italic on top of the face; Regular by default.
    FontStyle Style() const { return m_fontStyle; }
    void SetStyle(FontStyle style);
    /// Picks the largest size from FontSizeMin to FontSizeMax at which the text fits its area.
    bool EnableAutoSizing() const { return m_enableAutoSizing; }
    void SetEnableAutoSizing(bool enable);
    /// 18 and 72 by default.
    float FontSizeMin() const { return m_fontSizeMin; }
    void SetFontSizeMin(float size);
    float FontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeMax(float size);
    /// The set <sprite=I> without a name shows from.
    TextSpriteAsset* SpriteAsset() const;
    void SetSpriteAsset(TextSpriteAsset* asset);

    // Layout
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment);
    /// Extra space between lines in hundredths of the font size; 0 by default.
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    /// True by default.
    bool EnableWordWrapping() const { return m_enableWordWrapping; }
    void SetEnableWordWrapping(bool enable);
    TextOverflowMode OverflowMode() const { return m_overflowMode; }
    void SetOverflowMode(TextOverflowMode mode);
    /// Insets from the rectangle's left, top, right and bottom edge (x, y, z, w), in canvas units.
    const Vector4& Margin() const { return m_margin; }
    void SetMargin(const Vector4& margin);

    // Result
    /// The layout last made (laid out at once when the label is dirty).
    const TextLayout& Layout();
    /// The size used (the font size, or what auto-sizing chose).
    float FontSizeUsed() { return Layout().FontSize(); }
    /// The size the text wants without wrapping, and its height when wrapped to width.
    float MeasureWidth() const;
    float MeasureHeight(float width) const;

    // Layout element (priority 0): the text's size unwrapped is its preferred width, its height wrapped to
    // the rectangle's width the preferred height (as the last calculation found them)
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return m_preferredWidth; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return m_preferredHeight; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    bool WantsRebuild() const override;
    Material* MaterialForRendering() const override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    TextLayoutSettings Settings(float pixelsPerUnit) const;
    float CurrentPixelsPerUnit() const;
    /// Marks the layout and the vertices for rebuild.
    void Changed();

    std::string m_text;
    bool m_richText = true;
    Ref<Font> m_font;
    Ref<Material> m_fontMaterial;
    float m_fontSize = 36;
    FontStyle m_fontStyle = FontStyle::Regular;
    bool m_enableAutoSizing = false;
    float m_fontSizeMin = 18;
    float m_fontSizeMax = 72;
    Ref<TextSpriteAsset> m_spriteAsset;
    TextAlignment m_alignment = TextAlignment::TopLeft;
    float m_lineSpacing = 0;
    bool m_enableWordWrapping = true;
    TextOverflowMode m_overflowMode = TextOverflowMode::Overflow;
    Vector4 m_margin;

    TextLayout m_layout;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
    float m_builtPixelsPerUnit = 0;
};

} // namespace Engine
