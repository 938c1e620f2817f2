/*
 * Sets up a canvas scaler once, in Awake, from the camera's aspect ratio and the matching mode.
 * Later changes of the camera's aspect are not followed here.
 */
#include "framework/ui/layout/CanvasAspectMatcher.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace Zemu::UI
{

void CanvasAspectMatcher::Describe(Engine::TypeBuilder<CanvasAspectMatcher>& type)
{
    type.Base<Engine::Behaviour>().Requires<Engine::Canvas>().Requires<Engine::CanvasScaler>().Field(
        "_matchingMode", &CanvasAspectMatcher::m_matchingMode);
}

Engine::Vector2 CanvasAspectMatcher::ReferenceResolution() const
{
    const Engine::CanvasScaler* scaler = m_uiScaler.Get();
    // Without a scaler, 1 x 1 keeps the reference aspect at 1.
    return scaler ? scaler->ReferenceResolution() : Engine::Vector2{1, 1};
}

float CanvasAspectMatcher::ReferenceAspect() const
{
    Engine::Vector2 resolution = ReferenceResolution();
    return resolution.x / resolution.y;
}

float CanvasAspectMatcher::CameraAspect() const
{
    const Engine::Camera* camera = m_camera.Get();
    return camera ? camera->Aspect() : 0;
}

void CanvasAspectMatcher::Awake()
{
    m_canvas = GetComponent<Engine::Canvas>();
    m_uiScaler = GetComponent<Engine::CanvasScaler>();
    Engine::Canvas* canvas = m_canvas.Get();
    // The canvas's own camera comes first, with the main camera as the fallback.
    m_camera = canvas && canvas->WorldCamera() ? canvas->WorldCamera() : Engine::Camera::Main();
    Engine::CanvasScaler* scaler = m_uiScaler.Get();
    if (!scaler)
        return;
    // Set before the mode is looked at, so even None switches the scale mode while keeping the
    // scaler's match value.
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    float aspect = CameraAspect();
    switch (m_matchingMode)
    {
    case MatchingModes::None:
        return;
    case MatchingModes::ReferenceResolution:
        // With a 1920 x 1080 reference (about 1.78), an aspect of 2.17 gives 1 and 1.33 gives 0;
        // an equal aspect gives 1. A missing camera counts as aspect 0.
        scaler->SetMatchWidthOrHeight(aspect >= ReferenceAspect() ? 1.0f : 0.0f);
        return;
    case MatchingModes::Square:
        scaler->SetMatchWidthOrHeight(aspect > 1 ? 1.0f : aspect < 1 ? 0.0f : 0.5f);
        return;
    }
    // Reached by mode values that no case handles.
    scaler->SetMatchWidthOrHeight(1);
}

} // namespace Zemu::UI
