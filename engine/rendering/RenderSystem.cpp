/*
 * Builds each frame in one of two off-screen pictures, then copies it to the output and presents
 * it. Render runs the scene, the image effects and the UI in that order, and m_current names the
 * picture that holds the result so far. Effects read that picture and write the other, which is
 * why there are two. The target is a raw pointer guarded by a lifetime token, so it is reached
 * through Target() or LiveDevice() before use. m_drawn is true only after a completed frame, and
 * LastFrame relies on it.
 */
#include "engine/rendering/RenderSystem.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/DebugLines.h"
#include "engine/rendering/DrawContext.h"
#include "engine/rendering/ImageEffect.h"
#include "engine/rendering/OverlayRenderer.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"

#include "engine/core/CallbackGuard.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The developers' lines, 1.5 pixels wide.
void DrawDebugLines(DrawContext& context)
{
    for (const DebugLines::Line& line : DebugLines::Current())
    {
        Vector3 from = context.WorldToPixels().MultiplyPoint3x4(line.from);
        Vector3 to = context.WorldToPixels().MultiplyPoint3x4(line.to);
        // The offset is applied after the change to pixels, so the width stays the same at any
        // zoom: 0.75 to either side of the line.
        Vector2 across = Vector2::Perpendicular(Vector2(to.x - from.x, to.y - from.y).Normalized()) * 0.75f;
        Vector2 start(from.x, from.y), end(to.x, to.y);
        context.DrawQuad({start + across, line.color, {}}, {end + across, line.color, {}},
                         {end - across, line.color, {}}, {start - across, line.color, {}});
    }
}

} // namespace

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetTarget(RenderTarget* target)
{
    // The pictures were made with the old target's device, so they are dropped with it. LastFrame
    // then gives null until the next completed Render.
    m_frames = {};
    m_drawn = false;
    m_target = target;
    m_targetLifetime = target ? target->Lifetime() : std::weak_ptr<const void>();
    SyncScreen();
}

RenderTarget* RenderSystem::Target() const
{
    // An empty token counts as expired too, so this also covers having no target.
    return m_targetLifetime.expired() ? nullptr : m_target;
}

const RenderTexture* RenderSystem::LastFrame() const
{
    const RenderTexture* frame = m_frames[m_current].get();
    return m_drawn && frame && frame->IsValid() ? frame : nullptr;
}

std::unique_ptr<Texture> RenderSystem::ReadLastFrame() const
{
    const RenderTexture* frame = LastFrame();
    return frame ? frame->ReadPixels("Screenshot") : nullptr;
}

void RenderSystem::PollInput()
{
    SyncScreen();
}

// The shared pointer keeps the device alive for as long as the caller holds it, such as through a
// whole Render.
std::shared_ptr<RenderDevice> RenderSystem::LiveDevice() const
{
    RenderTarget* target = Target();
    return target ? target->Device() : nullptr;
}

void RenderSystem::SyncScreen() const
{
    RenderTarget* target = Target();
    // A target without area leaves the screen size as it was.
    if (target && target->Width() > 0 && target->Height() > 0)
        Screen::SetSize(target->Width(), target->Height());
}

bool RenderSystem::PrepareFrames(const std::shared_ptr<RenderDevice>& device, int width, int height)
{
    // Pictures are kept from frame to frame and made anew only when missing, invalid or of another
    // size.
    for (std::unique_ptr<RenderTexture>& frame : m_frames)
        if (!frame || !frame->IsValid() || frame->Width() != width || frame->Height() != height)
            frame = std::make_unique<RenderTexture>(device, width, height);
    return m_frames[0]->IsValid() && m_frames[1]->IsValid();
}

void RenderSystem::Render()
{
    std::shared_ptr<RenderDevice> device = LiveDevice();
    if (!device)
        return;
    // Using m_target directly is fine here: LiveDevice has just found it alive.
    int width = m_target->Width(), height = m_target->Height();
    if (width <= 0 || height <= 0)
        return;
    Screen::SetSize(width, height);
    device->BeginFrame();
    // Cleared until the end, because drawing overwrites the old pictures; if preparing them fails,
    // there is no last frame to read.
    m_drawn = false;
    if (!PrepareFrames(device, width, height))
        return;
    m_current = 0;
    m_frames[m_current]->Bind();
    device->Clear(m_clearColor);
    m_renderersDrawn = 0;
    // Without a main camera the frame is still cleared, given its UI and shown.
    if (Camera* camera = Camera::Main())
    {
        DrawScene(*device, width, height, *camera);
        RunImageEffects(*camera);
    }
    // Image effects may have left another target set, and m_current may have changed, so the
    // picture is bound again.
    m_frames[m_current]->Bind();
    {
        // The inner block ends this context before the target switches to the output.
        DrawContext ui(*device, width, height);
        ui.SetBlitting(m_blitting);
        DrawUi(ui);
    }
    device->SetTarget(0);
    device->Copy(m_frames[m_current]->Handle());
    m_target->Present();
    m_drawn = true;
}

void RenderSystem::DrawScene(RenderDevice& device, int width, int height, Camera& camera)
{
    // A view without height shows nothing. This skips the debug lines as well, and the count of
    // drawn renderers stays 0.
    if (camera.OrthographicSize() <= 0)
        return;
    std::vector<Renderer*> renderers = SceneManager::FindObjectsOfType<Renderer>();
    std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->IsActiveAndEnabled(); });
    // A stable sort keeps renderers of equal order as they were found.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b)
                     { return a->SortingOrder() < b->SortingOrder(); });
    DrawContext context(device, width, height, camera.WorldToScreenMatrix(), camera.PixelsPerUnit());
    context.SetReplacement(camera.ReplacementShader(), camera.ReplacementTag());
    context.SetBlitting(m_blitting);
    for (Renderer* renderer : renderers)
        renderer->Draw(context);
    m_renderersDrawn = static_cast<int>(renderers.size());
    DrawDebugLines(context);
}

void RenderSystem::RunImageEffects(Camera& camera)
{
    for (ImageEffect* effect : camera.GetComponents<ImageEffect>())
    {
        if (!effect->IsActiveAndEnabled())
            continue;
        RenderTexture& source = *m_frames[m_current];
        RenderTexture& destination = *m_frames[1 - m_current];
        // The pictures swap only when the call reports success; otherwise the source stays current
        // and the next effect overwrites the destination. Two successful effects go from 0 to 1
        // and back to 0.
        if (CallbackGuard::Run(*effect, "OnRenderImage", [&] { effect->OnRenderImage(source, destination); }))
            m_current = 1 - m_current;
    }
}

void RenderSystem::DrawUi(DrawContext& context) const
{
    // A custom pass replaces the overlay entirely; the two are not combined.
    if (m_uiPass)
    {
        m_uiPass(context);
        return;
    }
    if (Runtime* runtime = Runtime::TryCurrent())
        if (OverlayRenderer* overlay = runtime->FindSystem<OverlayRenderer>())
            overlay->DrawOverlay(context);
}

} // namespace Engine
