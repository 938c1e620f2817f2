/*
 * Animates a ring through material values and applies that material to the rendered frame while
 * the ripple runs. StartEffect sets the centre and start time, FixedUpdate grows the ring from the
 * elapsed time and ends it, and OnRenderImage draws with it. The m_animate flag links the three.
 */
#include "game/effects/RippleImageEffect.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"

void RippleImageEffect::Describe(Engine::TypeBuilder<RippleImageEffect>& type)
{
    type.Base<Engine::ImageEffect>()
        .Field("_effectMaterial", &RippleImageEffect::m_effectMaterial)
        .Field("_targetRadius", &RippleImageEffect::m_targetRadius)
        .Field("_targetThickness", &RippleImageEffect::m_targetThickness)
        .Field("_effectDuration", &RippleImageEffect::m_effectDuration);
}

float RippleImageEffect::SquareLerp(float a, float b, float t)
{
    // Capped only at the top, so t above 1 stays at b. From 0 to 1.5, t = 0.5 gives 0.375.
    return a + (b - a) * Engine::Mathf::Min(t * t, 1.0f);
}

void RippleImageEffect::StartEffect(const Engine::Vector2& position)
{
    // Prefers the camera on this object, then the main one; with neither, the ring is centred at
    // 0, 0.
    Engine::Camera* camera = GetComponent<Engine::Camera>();
    if (!camera)
        camera = Engine::Camera::Main();
    Engine::Vector3 viewport =
        camera ? camera->WorldToViewportPoint({position.x, position.y, 0}) : Engine::Vector3::Zero();
    SetRing({viewport.x, viewport.y, 0, 0}, 0, 0);
    m_startTime = static_cast<float>(Engine::Time::GameTime());
    m_animate = true;
}

void RippleImageEffect::FixedUpdate()
{
    if (!m_animate)
        return;
    // A duration of 0 or less counts as finished, which avoids the division and ends the ripple on
    // its first step.
    float t = m_effectDuration > 0.0f
                  ? (static_cast<float>(Engine::Time::GameTime()) - m_startTime) / m_effectDuration
                  : 1.0f;
    if (t >= 1.0f)
    {
        SetRing({0, 0, 0, 0}, 0, 0);
        m_animate = false;
        return;
    }
    // Thickness runs at double pace and is full at half time. With the default targets, t = 0.25
    // gives radius 0.09375 and thickness 0.025.
    float c = Engine::Mathf::Clamp01(2.0f * t);
    Engine::Material* material = m_effectMaterial.Get();
    if (!material)
        return;
    material->SetFloat("_Radius", SquareLerp(0, m_targetRadius, t));
    material->SetFloat("_Thickness", SquareLerp(0, m_targetThickness, c));
}

void RippleImageEffect::SetRing(const Engine::Vector4& center, float radius, float thickness)
{
    Engine::Material* material = m_effectMaterial.Get();
    if (!material)
        return;
    material->SetVector("_Center", center);
    material->SetFloat("_Radius", radius);
    material->SetFloat("_Thickness", thickness);
}

void RippleImageEffect::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination)
{
    Engine::Graphics::Blit(source, destination, m_animate ? m_effectMaterial.Get() : nullptr);
}
