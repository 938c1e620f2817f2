#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/rendering/ScreenDrawable.h"

#include <string>

namespace Engine
{

/// A plain UI text without markup: what it shows, drawn in the render system's UI pass.
class PlainTextLabel : public Behaviour, public ScreenDrawable
{
public:
    static void Describe(TypeBuilder<PlainTextLabel>& type);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    const Color& TextColor() const { return m_color; }
    void SetTextColor(const Color& color) { m_color = color; }

    /// Centred on the transform's position taken as screen pixels, at the font size times the y scale.
    void DrawOnScreen(DrawContext& context) override;

private:
    std::string m_text;
    Color m_color = Color::White();
};

} // namespace Engine
