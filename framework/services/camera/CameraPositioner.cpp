/*
 * Collects camera poses and moves this object to one, either in a single step or through a routine
 * that advances once per frame. The overloads taking an index check it against the stored list,
 * then hand the pose to the overload that does the work. A new transition first stops the running
 * one, so two never write the transform in turn. The camera is looked up on demand and may be
 * null, in which case only position and rotation change.
 */
#include "framework/services/camera/CameraPositioner.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/text/Format.h"

namespace Zemu::Cameras
{

using Engine::Quaternion;
using Engine::Vector3;

void CameraPositioner::Describe(Engine::TypeBuilder<CameraPositioner>& type)
{
    type.Base<Engine::Behaviour>().Requires<Engine::Camera>().Field("_settings",
                                                                    &CameraPositioner::m_settings);
}

int CameraPositioner::AddSetting(const Engine::Transform& transform, float fieldOfView)
{
    return AddSetting(CameraSetting(transform.Position(), transform.Rotation(), fieldOfView));
}

int CameraPositioner::AddSetting(const CameraSetting& setting)
{
    // Returning the existing index lets callers use the result the same way for new and repeated
    // poses. With three poses stored, a fourth distinct one gets 3, and adding it again also
    // returns 3.
    for (std::size_t i = 0; i < m_settings.size(); ++i)
        if (m_settings[i].Equals(setting))
        {
            Engine::Log::Warning("Won't add position, duplicate with: " + setting.ToString(), this);
            return static_cast<int>(i);
        }
    m_settings.push_back(setting);
    return static_cast<int>(m_settings.size()) - 1;
}

void CameraPositioner::SetSetting(int index)
{
    if (IsValidIndex(index))
        SetSetting(m_settings[static_cast<std::size_t>(index)]);
}

void CameraPositioner::SetSetting(const CameraSetting& setting)
{
    GetTransform()->SetPositionAndRotation(setting.position, setting.rotation);
    Engine::Camera* camera = GetCamera();
    // A field of view of 0 is still applied; only negative values are skipped.
    if (camera && setting.fieldOfView >= 0)
        camera->SetFieldOfView(setting.fieldOfView);
}

void CameraPositioner::TransitionToSetting(int index, float duration, std::function<void()> callback)
{
    if (IsValidIndex(index))
        TransitionToSetting(m_settings[static_cast<std::size_t>(index)], duration, std::move(callback));
}

void CameraPositioner::TransitionToSetting(const CameraSetting& setting, float duration,
                                           std::function<void()> callback)
{
    // Stopping comes before the duration test, because an older transition left running would
    // overwrite the pose applied at once below.
    StopAllRoutines();
    if (duration <= 0)
    {
        SetSetting(setting);
        return;
    }
    StartRoutine(TransitionRoutine(setting, duration, std::move(callback)));
}

Engine::Camera* CameraPositioner::GetCamera()
{
    if (!m_camera)
        m_camera = GetComponent<Engine::Camera>();
    return m_camera.Get();
}

bool CameraPositioner::IsValidIndex(int index) const
{
    // With three stored poses, 0 to 2 pass, while -1 and 3 are logged and refused; an empty list
    // refuses every index.
    if (index >= 0 && index < static_cast<int>(m_settings.size()))
        return true;
    Engine::Log::Error(Engine::Format("Can't load setting at index '{0}'. '{1}' has {2} stored settings.",
                                      index, Name(), m_settings.size()),
                       this);
    return false;
}

// The pose is taken by value because the routine outlives the call that starts it, and a reference
// into m_settings would dangle once AddSetting makes the vector reallocate.
Engine::Routine CameraPositioner::TransitionRoutine(CameraSetting setting, float duration,
                                                    std::function<void()> callback)
{
    Engine::Transform* transform = GetTransform();
    const Vector3 startPosition = transform->Position();
    const Quaternion startRotation = Quaternion::Euler(transform->EulerAngles());
    Engine::Camera* startCamera = GetCamera();
    const float startFieldOfView = startCamera ? startCamera->FieldOfView() : -1;
    // Start time is read before the first wait, so the first step already covers the frame that
    // has passed.
    const double startTime = Engine::Time::GameTime();
    co_await Engine::Wait::NextFrame();
    float t = 0;
    do
    {
        t = Helpers::ZemuMath::ApplyLerp(
            static_cast<float>((Engine::Time::GameTime() - startTime) / duration),
            InterpolationType::Smoother);
        // The last step lands on the pose exactly, free of rounding.
        bool reached = t >= 1;
        transform->SetPositionAndRotation(reached ? setting.position
                                                  : startPosition + (setting.position - startPosition) * t,
                                          Quaternion::Lerp(startRotation, setting.rotation, t));
        Engine::Camera* camera = GetCamera();
        // Either field of view being negative leaves the camera's value alone. Otherwise it is
        // blended from the start value: from 60 to 40, t = 0.25 gives 55.
        if (camera && camera->FieldOfView() >= 0 && setting.fieldOfView >= 0)
            camera->SetFieldOfView(reached ? setting.fieldOfView
                                           : startFieldOfView + (setting.fieldOfView - startFieldOfView) * t);
        co_await Engine::Wait::NextFrame();
    } while (t < 1);
    // The default callback is an empty std::function, and calling that would throw.
    if (callback)
        callback();
}

} // namespace Zemu::Cameras
