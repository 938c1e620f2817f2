#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/rendering/Font.h"
#include "engine/rendering/FontStyle.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ScreenDrawable.h"
#include "engine/ui/TextAlignment.h"
#include "engine/ui/TextOverflowMode.h"

#include <string>

namespace Engine
{

/// A label of rich text (bold, italic, colour, size and sprite tags): what it shows and how.
/// Drawn in the render system's UI pass.
class RichTextLabel : public Behaviour, public ScreenDrawable
{
public:
    static void Describe(TypeBuilder<RichTextLabel>& type);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    const Color& TextColor() const { return m_color; }
    void SetTextColor(const Color& color) { m_color = color; }
    /// Points; 36 by default.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }

    // Face
    /// The face the text is set in; none draws the default face.
    Font* FontAsset() const { return m_font.Get(); }
    void SetFontAsset(Font* font) { m_font = font; }
    /// The material the glyphs are drawn with; none draws them plainly.
    Material* FontMaterial() const { return m_fontMaterial.Get(); }
    void SetFontMaterial(Material* material) { m_fontMaterial = material; }
    /// Bold and italic on top of the face; Regular by default.
    FontStyle Style() const { return m_fontStyle; }
    void SetStyle(FontStyle style) { m_fontStyle = style; }

    // Fitting
    /// When on, the size is chosen between FontSizeMin and FontSizeMax so that the text fits.
    bool EnableAutoSizing() const { return m_enableAutoSizing; }
    void SetEnableAutoSizing(bool enable) { m_enableAutoSizing = enable; }
    /// Points; 18 by default.
    float FontSizeMin() const { return m_fontSizeMin; }
    void SetFontSizeMin(float size) { m_fontSizeMin = size; }
    /// Points; 72 by default.
    float FontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeMax(float size) { m_fontSizeMax = size; }
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }
    /// Breaks lines between words at the rectangle's width; on by default.
    bool EnableWordWrapping() const { return m_enableWordWrapping; }
    void SetEnableWordWrapping(bool enable) { m_enableWordWrapping = enable; }
    TextOverflowMode OverflowMode() const { return m_overflowMode; }
    void SetOverflowMode(TextOverflowMode mode) { m_overflowMode = mode; }
    /// Centred on the transform's position taken as screen pixels, at the font size times the y scale.
    void DrawOnScreen(DrawContext& context) override;

private:
    std::string m_text;
    Color m_color = Color::White();
    float m_fontSize = 36;
    Ref<Font> m_font;
    Ref<Material> m_fontMaterial;
    FontStyle m_fontStyle = FontStyle::Regular;
    bool m_enableAutoSizing = false;
    float m_fontSizeMin = 18;
    float m_fontSizeMax = 72;
    TextAlignment m_alignment = TextAlignment::TopLeft;
    bool m_enableWordWrapping = true;
    TextOverflowMode m_overflowMode = TextOverflowMode::Overflow;
};

} // namespace Engine
