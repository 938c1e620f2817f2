#pragma once

#include "framework/services/camera/CameraSetting.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

#include <functional>

namespace Zemu::Cameras
{

class CameraPositioner;

/// Holds one camera pose and sends a positioner (by default the main camera's) there when it is enabled
/// or when asked.
class CameraSettingApplier : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<CameraSettingApplier>& type);

    // Applying
    /// Apply over the stored transition duration.
    void Apply() { Apply(m_transitionDuration); }
    /// Starts the positioner's transition (at once for duration <= 0), then calls transitionStarted;
    /// without a positioner, an error and nothing else.
    void Apply(float duration);
    /// Stores the pose to apply.
    void Set(const CameraSetting& setting) { m_cameraSetting = setting; }
    /// Takes the main camera's positioner when none is set.
    void LookForCameraPositioner();

    // Settings
    const CameraSetting& Setting() const { return m_cameraSetting; }
    /// Seconds; 2 by default.
    float TransitionDuration() const { return m_transitionDuration; }
    void SetTransitionDuration(float seconds) { m_transitionDuration = seconds; }
    CameraPositioner* GetCameraPositioner() const;
    void SetCameraPositioner(CameraPositioner* positioner);
    bool TransitionWhenEnabled() const { return m_transitionWhenEnabled; }
    void SetTransitionWhenEnabled(bool transition) { m_transitionWhenEnabled = transition; }

    /// Called after a transition has started (or the pose was applied at once).
    std::function<void()> transitionStarted;
    /// Handed to the positioner as the transition's callback.
    std::function<void()> transitionFinished;

protected:
    void Awake() override { LookForCameraPositioner(); }
    void OnEnable() override;

private:
    CameraSetting m_cameraSetting;
    float m_transitionDuration = 2;
    Engine::Ref<CameraPositioner> m_cameraPositioner;
    bool m_transitionWhenEnabled = true;
};

} // namespace Zemu::Cameras
