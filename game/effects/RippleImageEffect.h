#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/ImageEffect.h"
#include "engine/rendering/Material.h"

/// A ring that spreads over the rendered frame from a world point (a ball reaching a goal): its material's
/// "_Center", "_Radius" and "_Thickness" grow on the physics step for the effect's duration.
class RippleImageEffect : public Engine::ImageEffect
{
public:
    static void Describe(Engine::TypeBuilder<RippleImageEffect>& type);

    /// Starts the ripple at position, restarting one that runs.
    void StartEffect(const Engine::Vector2& position);
    /// a + (b - a) x min(t squared, 1).
    static float SquareLerp(float a, float b, float t);

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

protected:
    void FixedUpdate() override;

private:
    /// Centre, radius and thickness at once.
    void SetRing(const Engine::Vector4& center, float radius, float thickness);

    Engine::Ref<Engine::Material> m_effectMaterial;
    float m_targetRadius = 1.5f;
    float m_targetThickness = 0.1f;
    float m_effectDuration = 1.0f;
    float m_startTime = 0.0f;
    bool m_animate = false;
};
