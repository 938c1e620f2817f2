#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"

/// One sound effect placed in the scene or a template: its clip, volume, delay and pitch spread, played
/// through the game's SoundManager.
class SoundHolder : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<SoundHolder>& type);

    Engine::AudioClip* Clip() const { return m_clip.Get(); }
    void SetClip(Engine::AudioClip* clip) { m_clip = clip; }
    float MaxVolume() const { return m_maxVolume; }
    void SetMaxVolume(float volume) { m_maxVolume = volume; }
    /// Seconds added to every play.
    float AutoDelay() const { return m_autoDelay; }
    /// The largest random deviation of the pitch from 1.
    float PitchShiftRange() const { return m_pitchShiftRange; }

    // Playing (nothing without a clip or a SoundManager)
    /// Plays at MaxVolume after AutoDelay + manualDelay seconds.
    void Play(float manualDelay);
    /// Plays at MaxVolume x customVolume after AutoDelay + manualDelay seconds.
    void Play(float customVolume, float manualDelay);

private:
    Engine::Ref<Engine::AudioClip> m_clip;
    float m_maxVolume = 1.0f;
    float m_autoDelay = 0.0f;
    float m_pitchShiftRange = 0.0f;
};
