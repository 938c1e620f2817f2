#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Engine
{

class Texture;

/// A drawable UI element with a colour; what it draws comes from the kind of graphic.
class Graphic : public Behaviour
{
public:
    static void Describe(TypeBuilder<Graphic>& type);

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    /// The texture it draws, or null.
    virtual Texture* MainTexture() const { return nullptr; }

private:
    Color m_color = Color::White();
};

} // namespace Engine
