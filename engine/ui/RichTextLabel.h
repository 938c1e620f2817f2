#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <string>

namespace Engine
{

/// A label of rich text (bold, italic, colour, size and sprite tags): what it shows and how.
/// Drawing belongs to the renderer; this holds the data.
class RichTextLabel : public Behaviour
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

private:
    std::string m_text;
    Color m_color = Color::White();
    float m_fontSize = 36;
};

} // namespace Engine
