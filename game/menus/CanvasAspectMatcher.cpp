/*
 * Sets a canvas scaler's match value from the shape of the camera's picture. Awake gathers the
 * scaler and the camera and then calls MatchCamera, which compares the camera's aspect with the
 * limit that the matching mode selects. The getters fall back to fixed values when a component is
 * absent.
 */
#include "game/menus/CanvasAspectMatcher.h"

#include "engine/reflection/FieldCodec.h"

void CanvasAspectMatcher::Describe(Engine::TypeBuilder<CanvasAspectMatcher>& type)
{
    type.Base<Engine::Behaviour>().Requires<Engine::Canvas>().Requires<Engine::CanvasScaler>().Field(
        "_matchingMode", &CanvasAspectMatcher::m_matchingMode);
}

void CanvasAspectMatcher::Awake()
{
    m_canvas = GetComponent<Engine::Canvas>();
    m_uiScaler = GetComponent<Engine::CanvasScaler>();
    Engine::Camera* worldCamera = m_canvas ? m_canvas->WorldCamera() : nullptr;
    // The canvas's own camera comes first, then the main one. This must be settled before
    // MatchCamera, which reads the aspect through m_camera.
    m_camera = worldCamera ? worldCamera : Engine::Camera::Main();
    if (Engine::CanvasScaler* scaler = m_uiScaler.Get())
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    MatchCamera();
}

void CanvasAspectMatcher::MatchCamera()
{
    Engine::CanvasScaler* scaler = m_uiScaler.Get();
    if (!scaler)
        return;
    float aspect = CameraAspect();
    switch (m_matchingMode)
    {
    case MatchingModes::None:
        break;
    case MatchingModes::ReferenceResolution:
        // With a reference of 1920 x 1080 (about 1.78), a 4:3 camera (about 1.33) gives 0 and a
        // 2:1 camera gives 1. Without a camera the aspect is 0, which gives 0 for any usual
        // reference.
        scaler->SetMatchWidthOrHeight(aspect >= ReferenceAspect() ? 1.0f : 0.0f);
        break;
    case MatchingModes::Square:
        scaler->SetMatchWidthOrHeight(aspect > 1.0f ? 1.0f : aspect < 1.0f ? 0.0f : 0.5f);
        break;
    }
}

Engine::Vector2 CanvasAspectMatcher::ReferenceResolution() const
{
    Engine::CanvasScaler* scaler = m_uiScaler.Get();
    return scaler ? scaler->ReferenceResolution() : Engine::Vector2::One();
}

float CanvasAspectMatcher::ReferenceAspect() const
{
    Engine::Vector2 reference = ReferenceResolution();
    // A reference height of 0 gives 0 instead of a division by zero.
    return reference.y != 0.0f ? reference.x / reference.y : 0.0f;
}

float CanvasAspectMatcher::CameraAspect() const
{
    Engine::Camera* camera = m_camera.Get();
    return camera ? camera->Aspect() : 0.0f;
}
