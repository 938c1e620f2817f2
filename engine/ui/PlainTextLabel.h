#pragma once

#include "engine/base/Ref.h"
#include "engine/rendering/TextAlignment.h"
#include "engine/rendering/TextLayout.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

#include <string>

namespace Engine
{

class Font;

/// A plain UI text laid out in its rectangle: shown as it is (markup included), in one font, size and colour,
/// aligned and wrapped. Laid out again only when it or a setting changes, the rectangle changes, or the
/// canvas's pixel scale does.
class PlainTextLabel : public MaskableGraphic, public ILayoutElement
{
public:
    static void Describe(TypeBuilder<PlainTextLabel>& type);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    /// Null (the default) draws with the default face.
    Font* GetFont() const;
    void SetFont(Font* font);
    /// Canvas units; 36 by default.
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment);
    /// True by default.
    bool EnableWordWrapping() const { return m_enableWordWrapping; }
    void SetEnableWordWrapping(bool enable);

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

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    TextLayoutSettings Settings(float pixelsPerUnit) const;
    float CurrentPixelsPerUnit() const;
    void Changed();

    std::string m_text;
    Ref<Font> m_font;
    float m_fontSize = 36;
    TextAlignment m_alignment = TextAlignment::TopLeft;
    bool m_enableWordWrapping = true;
    float m_builtPixelsPerUnit = 0;
    float m_preferredWidth = -1;
    float m_preferredHeight = -1;
};

} // namespace Engine
