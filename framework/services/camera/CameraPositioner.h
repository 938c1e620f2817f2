#pragma once

#include "framework/services/camera/CameraSetting.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/rendering/Camera.h"

#include <functional>
#include <vector>

namespace Engine
{
class Transform;
}

namespace Zemu::Cameras
{

/// Keeps a list of camera poses and moves its camera there at once or over a duration along the Smoother
/// curve. A pose whose field of view is negative leaves the camera's field of view alone.
class CameraPositioner : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<CameraPositioner>& type);

    // Poses
    /// Adds the transform's world position and rotation with fieldOfView.
    int AddSetting(const Engine::Transform& transform, float fieldOfView = -1);
    /// Appends setting unless an equal pose is stored (a warning); returns the first equal pose's index.
    int AddSetting(const CameraSetting& setting);
    const std::vector<CameraSetting>& Settings() const { return m_settings; }

    // Moving
    /// Applies the pose at index at once; an index outside the list logs an error.
    void SetSetting(int index);
    void SetSetting(const CameraSetting& setting);
    /// Moves to the pose at index over duration seconds; an index outside the list logs an error.
    void TransitionToSetting(int index, float duration, std::function<void()> callback = nullptr);
    /// Stops a running transition (without its callback); duration <= 0 applies the pose at once and never
    /// calls back, otherwise callback follows one frame after the pose is reached.
    void TransitionToSetting(const CameraSetting& setting, float duration,
                             std::function<void()> callback = nullptr);

private:
    /// The camera on this object, looked up while missing; null without one.
    Engine::Camera* GetCamera();
    bool IsValidIndex(int index) const;
    Engine::Routine TransitionRoutine(CameraSetting setting, float duration, std::function<void()> callback);

    std::vector<CameraSetting> m_settings;
    Engine::Ref<Engine::Camera> m_camera;
};

} // namespace Zemu::Cameras
