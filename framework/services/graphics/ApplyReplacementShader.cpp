/*
 * Ties a camera's replacement shader to this behaviour's enabled state, with OnEnable setting it
 * and OnDisable resetting it through m_cam.
 */
#include "framework/services/graphics/ApplyReplacementShader.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Graphics
{

void ApplyReplacementShader::Describe(Engine::TypeBuilder<ApplyReplacementShader>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::Camera>()
        .Field("_replacementShader", &ApplyReplacementShader::m_replacementShader)
        .Field("_tag", &ApplyReplacementShader::m_tag);
}

void ApplyReplacementShader::OnEnable()
{
    // Looked up at each enabling and kept for OnDisable, which resets the camera even if no shader
    // was set.
    m_cam = GetComponent<Engine::Camera>();
    if (m_cam && m_replacementShader)
        m_cam->SetReplacementShader(m_replacementShader.Get(), m_tag);
}

void ApplyReplacementShader::OnDisable()
{
    if (m_cam)
        m_cam->ResetReplacementShader();
}

} // namespace Zemu::Graphics
