#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

#include <functional>

namespace Engine
{

/// How a source's gain falls with its distance from the listener.
enum class AudioRolloffMode
{
    /// minDistance / distance beyond the minimum distance, held from the maximum distance on.
    Logarithmic,
    /// From 1 at the minimum distance down to 0 at the maximum distance.
    Linear,
    /// The custom curve over distance / maxDistance (logarithmic while no curve is set).
    Custom,
};

/// Plays audio clips from its scene object: one clip at a time through Play, any number of one-shots
/// beside it, through an optional mixer group. Timing runs on the game clock; the source stops when it is
/// disabled or destroyed.
class AudioSource : public Behaviour
{
public:
    /// Maps distance / maxDistance (0..1) to a gain in 0..1.
    using RolloffCurve = std::function<float(float)>;

    AudioSource() = default;
    ~AudioSource() override;

    static void Describe(TypeBuilder<AudioSource>& type);

    // What plays
    AudioClip* Clip() const { return m_clip.Get(); }
    void SetClip(AudioClip* clip) { m_clip = clip; }
    AudioMixerGroup* OutputAudioMixerGroup() const { return m_outputAudioMixerGroup.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { m_outputAudioMixerGroup = group; }

    // Playing
    /// Plays the clip from the start (or from the time set before), replacing what Play started before.
    /// Nothing plays without a clip; a disabled source or inactive object refuses with a warning.
    void Play() { PlayDelayed(0.0f); }
    /// Plays the clip after seconds of game time; seconds <= 0 plays now.
    void PlayDelayed(float seconds);
    /// Plays clip once beside anything else, at the source's volume times volumeScale.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.0f);
    /// Ends the clip and every one-shot.
    void Stop();
    /// Holds the clip and every one-shot where they are.
    void Pause();
    void UnPause();
    /// True while the clip or a one-shot plays, and while a delayed start waits; false while paused.
    bool IsPlaying() const;
    /// Seconds into the clip while it plays; else the position the next Play starts at.
    float Time() const;
    /// Moves the playing clip to seconds, or sets where the next Play starts.
    void SetTime(float seconds);

    // Mixing
    /// 0..1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    /// Playback speed, 0..8; 1 plays the clip as it is, 2 an octave higher and twice as fast.
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    /// A muted source plays on without being heard.
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    /// Plays the clip whenever the source is enabled.
    bool PlayOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { m_playOnAwake = playOnAwake; }
    /// -1 (left) .. 1 (right) for the 2D part of the sound.
    float PanStereo() const { return m_panStereo; }
    void SetPanStereo(float pan);
    /// 0 (highest) .. 256; kept for the mixer's callers.
    int Priority() const { return m_priority; }
    void SetPriority(int priority);
    /// The gain the source is heard at now: volume x mixer groups x listener volume x distance gain blended
    /// by the spatial blend; 0 while muted. One-shots multiply it by their own scale.
    float OutputGain() const;

    // 3D settings
    /// 0 plays in 2D, 1 fully in 3D from the object's position.
    float SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float blend);
    float MinDistance() const { return m_minDistance; }
    void SetMinDistance(float distance);
    /// Never below the minimum distance.
    float MaxDistance() const;
    void SetMaxDistance(float distance);
    AudioRolloffMode RolloffMode() const { return m_rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { m_rolloffMode = mode; }
    /// The curve of AudioRolloffMode::Custom; an empty curve falls back to logarithmic.
    void SetCustomRolloffCurve(RolloffCurve curve) { m_customRolloff = std::move(curve); }
    /// The gain of the 3D settings at distance from the listener, before the spatial blend.
    float AttenuationAt(float distance) const;
    /// 0..5; kept for the mixer's callers, the output has no Doppler shift.
    float DopplerLevel() const { return m_dopplerLevel; }
    void SetDopplerLevel(float level);
    /// 0..360 degrees; kept for the mixer's callers, the output plays every source as a point.
    float Spread() const { return m_spread; }
    void SetSpread(float degrees);

    // Effects (the output has no effects; these are kept for the mixer's callers)
    bool BypassEffects() const { return m_bypassEffects; }
    void SetBypassEffects(bool bypass) { m_bypassEffects = bypass; }
    bool BypassListenerEffects() const { return m_bypassListenerEffects; }
    void SetBypassListenerEffects(bool bypass) { m_bypassListenerEffects = bypass; }
    bool BypassReverbZones() const { return m_bypassReverbZones; }
    void SetBypassReverbZones(bool bypass) { m_bypassReverbZones = bypass; }
    /// 0..1.1.
    float ReverbZoneMix() const { return m_reverbZoneMix; }
    void SetReverbZoneMix(float mix);

    void OnAfterLoad() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioClip> m_clip;
    Ref<AudioMixerGroup> m_outputAudioMixerGroup;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnAwake = true;
    float m_panStereo = 0.0f;
    int m_priority = 128;
    float m_spatialBlend = 0.0f;
    float m_minDistance = 1.0f;
    float m_maxDistance = 500.0f;
    AudioRolloffMode m_rolloffMode = AudioRolloffMode::Logarithmic;
    RolloffCurve m_customRolloff;
    float m_dopplerLevel = 1.0f;
    float m_spread = 0.0f;
    bool m_bypassEffects = false;
    bool m_bypassListenerEffects = false;
    bool m_bypassReverbZones = false;
    float m_reverbZoneMix = 1.0f;
    /// Where the next Play starts, in seconds.
    float m_startTime = 0.0f;
};

} // namespace Engine
