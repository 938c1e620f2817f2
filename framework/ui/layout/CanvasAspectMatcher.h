#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Engine
{
class Camera;
class Canvas;
class CanvasScaler;
} // namespace Engine

namespace Zemu::UI
{

/// At creation sets its canvas scaler to scale with the screen and to match width or height by the camera's
/// aspect: against the reference resolution's aspect, or against a square.
class CanvasAspectMatcher : public Engine::Behaviour
{
public:
    enum class MatchingModes : std::int32_t
    {
        None = 0,
        Square = 1,
        ReferenceResolution = 2,
    };

    static void Describe(Engine::TypeBuilder<CanvasAspectMatcher>& type);

    /// The scaler's reference resolution; (1, 1) without a scaler.
    Engine::Vector2 ReferenceResolution() const;
    float ReferenceAspect() const;
    /// 0 without a camera.
    float CameraAspect() const;
    float AspectRatioRatio() const { return CameraAspect() / ReferenceAspect(); }

protected:
    void Awake() override;

private:
    MatchingModes m_matchingMode = MatchingModes::None;
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::CanvasScaler> m_uiScaler;
    Engine::Ref<Engine::Camera> m_camera;
};

} // namespace Zemu::UI

ENGINE_ENUM(Zemu::UI::CanvasAspectMatcher::MatchingModes, None, Square, ReferenceResolution)
