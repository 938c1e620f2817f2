#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>
#include <memory>

namespace Engine
{
class MaskableGraphic;
class Texture;
} // namespace Engine

namespace Zemu::UI
{

/// Makes at run time a white texture with one corner cut off diagonally (a transparent right triangle with
/// legs of the corner's width and height) and shows it on the raw image beside it.
class GenerateAngledRectTexture : public Engine::Behaviour
{
public:
    enum class Corners : std::int32_t
    {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };

    GenerateAngledRectTexture();
    ~GenerateAngledRectTexture() override;

    static void Describe(Engine::TypeBuilder<GenerateAngledRectTexture>& type);

    // Settings
    Engine::Vector2Int Size() const { return {m_width, m_height}; }
    void SetSize(const Engine::Vector2Int& size);
    Corners Corner() const { return m_corner; }
    void SetCorner(Corners corner) { m_corner = corner; }
    Engine::Vector2Int CornerSize() const { return {m_cornerWidth, m_cornerHeight}; }
    /// Capped at the texture's size.
    void SetCornerSize(const Engine::Vector2Int& size);

    /// Gives the raw image on its object (when its graphic is one) a new texture.
    void AssignTexture();
    /// A new texture of the settings: opaque white, transparent in the cut corner. Row 0 is the bottom.
    std::unique_ptr<Engine::Texture> GenerateTexture() const;

private:
    Corners m_corner = Corners::TopLeft;
    int m_width = 256;
    int m_height = 256;
    int m_cornerWidth = 64;
    int m_cornerHeight = 64;
    Engine::Ref<Engine::MaskableGraphic> m_graphic;
    /// The texture shown, released when the next is made.
    std::unique_ptr<Engine::Texture> m_texture;
};

} // namespace Zemu::UI

ENGINE_ENUM(Zemu::UI::GenerateAngledRectTexture::Corners, TopLeft, TopRight, BottomLeft, BottomRight)
