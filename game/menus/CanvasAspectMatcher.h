#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/base/EnumInfo.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

/// The game's canvas-aspect matcher: scales its canvas with the screen and matches width or height by the
/// camera's aspect; the board reads its reference resolution and camera aspect to fit narrow screens.
class CanvasAspectMatcher : public Engine::Behaviour
{
public:
    enum class MatchingModes
    {
        None = 0,
        Square = 1,
        ReferenceResolution = 2,
    };

    static void Describe(Engine::TypeBuilder<CanvasAspectMatcher>& type);

    /// The canvas scaler's reference resolution, (1, 1) without a scaler.
    Engine::Vector2 ReferenceResolution() const;
    /// Width over height of the reference resolution.
    float ReferenceAspect() const;
    /// The aspect of the camera in use, 0 without one.
    float CameraAspect() const;
    /// Sets the scaler's width-or-height match for the camera's aspect by the matching mode (done at
    /// creation; again whenever the screen changes shape).
    void MatchCamera();

protected:
    void Awake() override;

private:
    MatchingModes m_matchingMode = MatchingModes::None;
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::CanvasScaler> m_uiScaler;
    Engine::Ref<Engine::Camera> m_camera;
};

ENGINE_ENUM(CanvasAspectMatcher::MatchingModes, None, Square, ReferenceResolution)
