#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Color.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"

#include <array>
#include <functional>
#include <memory>

namespace Engine
{

class Camera;
class DrawContext;
class RenderDevice;
class RenderTarget;

/// Draws each frame into its target (reach it with Runtime::Current().System<RenderSystem>()):
/// 1. clears to the clear colour;
/// 2. draws every enabled renderer on an active object of the loaded scenes through Camera::Main(), in rising
///    sorting order, ties in hierarchy order (nothing without a main camera), with the camera's replacement
///    material where it applies, then the debug lines;
/// 3. runs the main camera's image effects (ImageEffect);
/// 4. draws the UI pass: by default the runtime's own subsystem that is an OverlayRenderer (the UI), if any;
/// 5. shows the frame. The last frame stays readable for screenshots.
/// The screen size follows the target at the start of every frame.
class RenderSystem : public EngineSystem
{
public:
    RenderSystem();
    ~RenderSystem() override;

    // Target
    /// Where frames go from now on; null stops drawing. A target destroyed later is let go of.
    void SetTarget(RenderTarget* target);
    /// Null when none is set or it is gone.
    RenderTarget* Target() const;
    /// The colour every frame starts from; a dark blue-grey by default.
    const Color& ClearColor() const { return m_clearColor; }
    void SetClearColor(const Color& color) { m_clearColor = color; }
    /// True (the default): pictures that are not turned, or turned by quarter turns, are drawn by copying
    /// pixels (see DrawContext); false draws everything as triangles, the way drawing is measured against.
    bool Blitting() const { return m_blitting; }
    void SetBlitting(bool blitting) { m_blitting = blitting; }
    /// Replaces the default UI pass; an empty function restores it.
    void SetUiPass(std::function<void(DrawContext&)> pass) { m_uiPass = std::move(pass); }

    // Frames
    /// The last frame drawn; null before the first.
    const RenderTexture* LastFrame() const;
    /// A readable copy of the last frame; null before the first.
    std::unique_ptr<Texture> ReadLastFrame() const;
    /// The number of renderers the last frame drew.
    int RenderersDrawn() const { return m_renderersDrawn; }

    // Frame hooks
    /// Makes the screen size follow the target before the frame's callbacks.
    void PollInput() override;
    void Render() override;

private:
    /// The target's device, or null when there is no live target.
    std::shared_ptr<RenderDevice> LiveDevice() const;
    void SyncScreen() const;
    /// Makes the two frame pictures match the target's size.
    bool PrepareFrames(const std::shared_ptr<RenderDevice>& device, int width, int height);
    void DrawScene(RenderDevice& device, int width, int height, Camera& camera);
    void RunImageEffects(Camera& camera);
    void DrawUi(DrawContext& context) const;

    RenderTarget* m_target = nullptr;
    std::weak_ptr<const void> m_targetLifetime;
    Color m_clearColor{0.08f, 0.09f, 0.12f, 1.0f};
    std::function<void(DrawContext&)> m_uiPass;
    std::array<std::unique_ptr<RenderTexture>, 2> m_frames;
    int m_current = 0;
    bool m_drawn = false;
    int m_renderersDrawn = 0;
    bool m_blitting = true;
};

} // namespace Engine
