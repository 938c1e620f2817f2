/*
 * Connects a stored pose to a CameraPositioner, which does the actual moving. The positioner is
 * either assigned or taken from the main camera on Awake, and Apply needs it to be set by then.
 * Enabling the component can start the transition by itself.
 */
#include "framework/services/camera/CameraSettingApplier.h"

#include "framework/services/camera/CameraPositioner.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Camera.h"

namespace Zemu::Cameras
{

void CameraSettingApplier::Describe(Engine::TypeBuilder<CameraSettingApplier>& type)
{
    // The cast picks the Apply overload without arguments, since the bare name is ambiguous.
    type.Base<Engine::Behaviour>()
        .Field("_cameraSetting", &CameraSettingApplier::m_cameraSetting)
        .Field("_transitionDuration", &CameraSettingApplier::m_transitionDuration)
        .Field("_cameraPositioner", &CameraSettingApplier::m_cameraPositioner)
        .Field("_transitionWhenEnabled", &CameraSettingApplier::m_transitionWhenEnabled)
        .Method("Apply", static_cast<void (CameraSettingApplier::*)()>(&CameraSettingApplier::Apply));
}

void CameraSettingApplier::Apply(float duration)
{
    CameraPositioner* positioner = m_cameraPositioner.Get();
    if (!positioner)
    {
        Engine::Log::Error("Can't apply transition, no CameraPositioner assigned!", this);
        return;
    }
    // The positioner receives a copy of transitionFinished, so assigning a new function later does
    // not affect a transition already running.
    positioner->TransitionToSetting(m_cameraSetting, duration, transitionFinished);
    if (transitionStarted)
        transitionStarted();
}

void CameraSettingApplier::LookForCameraPositioner()
{
    // A positioner assigned beforehand is kept; the main camera is only the fallback.
    if (m_cameraPositioner)
        return;
    if (Engine::Camera* main = Engine::Camera::Main())
        m_cameraPositioner = main->GetComponent<CameraPositioner>();
}

CameraPositioner* CameraSettingApplier::GetCameraPositioner() const
{
    return m_cameraPositioner.Get();
}

void CameraSettingApplier::SetCameraPositioner(CameraPositioner* positioner)
{
    m_cameraPositioner = positioner;
}

void CameraSettingApplier::OnEnable()
{
    if (m_transitionWhenEnabled)
        Apply(m_transitionDuration);
}

} // namespace Zemu::Cameras
