#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "framework/core/values/SingleOrList.h"
#include "game/customization/ColorElementType.h"

#include <vector>

namespace Engine
{
class Image;
class Renderer;
class RichTextLabel;
} // namespace Engine

class CustomizationManager;

/// Paints its labels, images and renderers with the current colour scheme's colour for its element type,
/// again on every scheme change while enabled; an animated type follows its colour animator every frame.
class ColoredComponent : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<ColoredComponent>& type);

    ColorElementType Type() const { return m_type; }
    /// Takes the current scheme's colours for the type: the first one painted at once, or the animator's
    /// colour each frame when the scheme animates the type. Without a scheme it waits for the next change.
    void SetCurrentColorSchemeColor();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// After the routines, so an animated type shows its animator's colour of this frame.
    void LateUpdate() override;

private:
    /// Labels, images and sprite renderers take color's red, green and blue and keep their alpha; line
    /// renderers take color opaque along the whole line.
    void Paint(const Engine::Color& color);

    ColorElementType m_type = ColorElementType::None;
    std::vector<Engine::Ref<Engine::RichTextLabel>> m_texts;
    std::vector<Engine::Ref<Engine::Image>> m_images;
    std::vector<Engine::Ref<Engine::Renderer>> m_renderers;
    Zemu::SingleOrList<Engine::Color> m_color;
    bool m_animate = false;
    /// The manager whose scheme changes it follows while enabled.
    Engine::Ref<CustomizationManager> m_manager;
};
