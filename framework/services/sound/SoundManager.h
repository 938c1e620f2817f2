#pragma once

#include "framework/core/singletons/XSingletonBehaviour.h"

namespace Zemu::Sound
{

/// Mutes and unmutes all sound by fading the global listener volume to 0 or back to 1.
class SoundManager : public XSingletonBehaviour<SoundManager>
{
public:
    static void Describe(Engine::TypeBuilder<SoundManager>& type);

    /// Takes the mute state from the listener volume (muted at 0).
    void SingletonInit() override;

    bool IsMuted() const { return m_isMuted; }
    void SetIsMuted(bool muted) { m_isMuted = muted; }
    /// Seconds of a whole fade; 0.5 by default. 0 jumps to the target.
    float MuteFadeDuration() const { return m_muteFadeDuration; }
    void SetMuteFadeDuration(float seconds) { m_muteFadeDuration = seconds; }

protected:
    /// Moves the listener volume toward its target by frame time / fade duration.
    void Update() override;

private:
    float m_muteFadeDuration = 0.5f;
    bool m_isMuted = false;
};

} // namespace Zemu::Sound
