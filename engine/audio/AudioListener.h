#pragma once

#include "engine/core/Behaviour.h"

namespace Engine
{

/// The ears of the scene: 3D sources are heard from the object of the first enabled listener (the world
/// origin when there is none). The volume and the pause are global to the running runtime.
class AudioListener : public Behaviour
{
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    // Global output
    /// 0..1, the gain every sound is multiplied by; 1 without a running runtime.
    static float Volume();
    static void SetVolume(float volume);
    /// True while every source is held.
    static bool Pause();
    static void SetPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
