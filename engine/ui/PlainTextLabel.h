#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <string>

namespace Engine
{

/// A plain UI text without markup: what it shows. Drawing belongs to the renderer.
class PlainTextLabel : public Behaviour
{
public:
    static void Describe(TypeBuilder<PlainTextLabel>& type);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    const Color& TextColor() const { return m_color; }
    void SetTextColor(const Color& color) { m_color = color; }

private:
    std::string m_text;
    Color m_color = Color::White();
};

} // namespace Engine
