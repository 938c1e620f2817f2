#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"

#include <string>

namespace Zemu::Graphics
{

/// Renders its object's camera with a replacement shader while it is enabled: the renderers of objects
/// carrying the tag (every renderer for an empty tag) are drawn with it in place of their own material.
class ApplyReplacementShader : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<ApplyReplacementShader>& type);

protected:
    /// Finds the camera and, when a shader is set, gives it the replacement.
    void OnEnable() override;
    /// Resets the camera's replacement.
    void OnDisable() override;

private:
    Engine::Ref<Engine::Material> m_replacementShader;
    std::string m_tag;
    Engine::Ref<Engine::Camera> m_cam;
};

} // namespace Zemu::Graphics
