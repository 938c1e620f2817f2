/*
 * Turns calls on one sound source into calls on the runtime's AudioSystem, which holds the actual
 * voices. What stays here are the mixing settings, clamped by their setters, and the position the
 * next play starts from. The system reads the settings back through OutputGain and the getters, so
 * a changed volume or pitch reaches a sounding voice at the system's next update, not inside the
 * setter. Starting a sound needs an enabled source and a current runtime; stopping, pausing and
 * querying also work without them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

// Null without a runtime and also when the runtime has no audio system yet, so callers that merely
// stop or query do nothing instead of bringing one up.
AudioSystem* RunningSystem()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->FindSystem<AudioSystem>() : nullptr;
}

} // namespace

// The system finds voices by their source, so they are ended while this object still exists.
AudioSource::~AudioSource()
{
    if (AudioSystem* system = RunningSystem())
        system->Stop(*this);
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    // The custom curve and the pending start time are not registered, so a source described as
    // Custom uses the logarithmic falloff until code sets a curve.
    type.Base<Behaviour>()
        .Field("clip", &AudioSource::m_clip)
        .Field("outputAudioMixerGroup", &AudioSource::m_outputAudioMixerGroup)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("loop", &AudioSource::m_loop)
        .Field("mute", &AudioSource::m_mute)
        .Field("playOnAwake", &AudioSource::m_playOnAwake)
        .Field("panStereo", &AudioSource::m_panStereo)
        .Field("priority", &AudioSource::m_priority)
        .Field("spatialBlend", &AudioSource::m_spatialBlend)
        .Field("minDistance", &AudioSource::m_minDistance)
        .Field("maxDistance", &AudioSource::m_maxDistance)
        .Field("rolloffMode", &AudioSource::m_rolloffMode)
        .Field("dopplerLevel", &AudioSource::m_dopplerLevel)
        .Field("spread", &AudioSource::m_spread)
        .Field("bypassEffects", &AudioSource::m_bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::m_bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::m_bypassReverbZones)
        .Field("reverbZoneMix", &AudioSource::m_reverbZoneMix);
}

void AudioSource::PlayDelayed(float seconds)
{
    AudioClip* clip = Clip();
    if (!clip)
        return;
    // A missing clip has already returned silently above, so the warning is kept for a source that
    // has something to play. The runtime check also makes the Runtime::Current() call below valid.
    if (!IsActiveAndEnabled() || !Runtime::TryCurrent())
    {
        Log::Warning("AudioSource: '" + Name() + "' can't play while it is disabled or its object inactive.",
                     this);
        return;
    }
    // The clip may have been swapped for a shorter one since SetTime, so the start is capped
    // again: 5 s set, 3 s clip, offset 3. The stored time is then cleared, so it serves one play
    // and the next starts at 0.
    double offset = std::min<double>(m_startTime, clip->Length());
    m_startTime = 0.0f;
    Runtime::Current().System<AudioSystem>().Play(*this, *clip, std::max(seconds, 0.0f), offset);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale)
{
    if (!clip)
    {
        Log::Warning("AudioSource: '" + Name() + "' was asked to play a one-shot without a clip.", this);
        return;
    }
    if (!IsActiveAndEnabled() || !Runtime::TryCurrent())
    {
        Log::Warning("AudioSource: '" + Name() + "' can't play while it is disabled or its object inactive.",
                     this);
        return;
    }
    Runtime::Current().System<AudioSystem>().PlayOneShot(*this, *clip, std::max(volumeScale, 0.0f));
}

void AudioSource::Stop()
{
    if (AudioSystem* system = RunningSystem())
        system->Stop(*this);
}

void AudioSource::Pause()
{
    if (AudioSystem* system = RunningSystem())
        system->SetPaused(*this, true);
}

void AudioSource::UnPause()
{
    if (AudioSystem* system = RunningSystem())
        system->SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const
{
    AudioSystem* system = RunningSystem();
    return system && system->IsPlaying(*this);
}

float AudioSource::Time() const
{
    // A main voice that is paused or waiting for a delayed start still counts here and reports its
    // own position. Once it has played out, the pending start time is returned instead.
    AudioSystem* system = RunningSystem();
    const AudioSystem::Voice* voice = system ? system->MainVoice(*this) : nullptr;
    return voice ? static_cast<float>(voice->position) : m_startTime;
}

void AudioSource::SetTime(float seconds)
{
    float length = Clip() ? Clip()->Length() : 0.0f;
    float clamped = Mathf::Clamp(seconds, 0.0f, length);
    AudioSystem* system = RunningSystem();
    if (system && system->MainVoice(*this))
        system->Seek(*this, clamped);
    else
        m_startTime = clamped;
}

void AudioSource::SetVolume(float volume)
{
    m_volume = Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch)
{
    m_pitch = Mathf::Clamp(pitch, 0.0f, 8.0f);
}

void AudioSource::SetPanStereo(float pan)
{
    m_panStereo = Mathf::Clamp(pan, -1.0f, 1.0f);
}

void AudioSource::SetPriority(int priority)
{
    m_priority = Mathf::Clamp(priority, 0, 256);
}

float AudioSource::OutputGain() const
{
    // Worked example: volume 0.5, group and listener volume 1, blend 0.5 and an attenuation of
    // 0.25 give a spatial factor of 0.625 and a gain of 0.3125. With a blend of 0 the distance has
    // no effect.
    if (m_mute)
        return 0.0f;
    AudioSystem* system = RunningSystem();
    const AudioListener* listener = system ? system->ActiveListener() : nullptr;
    Vector3 heardAt = listener ? listener->GetTransform()->Position() : Vector3::Zero();
    float distance = Vector3::Distance(GetTransform()->Position(), heardAt);
    float spatial = Mathf::Lerp(1.0f, AttenuationAt(distance), m_spatialBlend);
    float group = OutputAudioMixerGroup() ? OutputAudioMixerGroup()->EffectiveVolume() : 1.0f;
    float listenerVolume = system ? system->ListenerVolume() : 1.0f;
    return m_volume * group * listenerVolume * spatial;
}

void AudioSource::SetSpatialBlend(float blend)
{
    m_spatialBlend = Mathf::Clamp01(blend);
}

void AudioSource::SetMinDistance(float distance)
{
    m_minDistance = std::max(distance, 0.0f);
}

float AudioSource::MaxDistance() const
{
    // The two distances are stored independently and reconciled on reading, so the setters can run
    // in either order. With minimum 10 and maximum 5 this returns 10; lowering the minimum to 3
    // brings the 5 back.
    return std::max(m_maxDistance, m_minDistance);
}

void AudioSource::SetMaxDistance(float distance)
{
    m_maxDistance = std::max(distance, 0.0f);
}

float AudioSource::AttenuationAt(float distance) const
{
    const float minDistance = m_minDistance;
    const float maxDistance = MaxDistance();
    // The custom curve replaces the whole falloff, including the full gain inside the minimum
    // distance, and its result is clamped. Without a curve, Custom passes both tests below and
    // ends in the logarithmic formula.
    if (m_rolloffMode == AudioRolloffMode::Custom && m_customRolloff)
        return Mathf::Clamp01(
            m_customRolloff(maxDistance > 0 ? Mathf::Clamp01(distance / maxDistance) : 0.0f));
    if (distance <= minDistance)
        return 1.0f;
    // With minimum 1 and maximum 5, a distance of 4 gives 1 - 3/4 = 0.25. Equal distances would
    // divide by zero, so the gain drops straight to 0 past the minimum.
    if (m_rolloffMode == AudioRolloffMode::Linear)
        return maxDistance > minDistance
                   ? 1.0f - Mathf::Clamp01((distance - minDistance) / (maxDistance - minDistance))
                   : 0.0f;
    // With minimum 2, a distance of 8 gives 0.25; past the maximum the gain stays at its value
    // there. A minimum of 0 makes the source silent at any distance above 0.
    return minDistance > 0.0f ? minDistance / std::min(distance, maxDistance) : 0.0f;
}

void AudioSource::SetDopplerLevel(float level)
{
    m_dopplerLevel = Mathf::Clamp(level, 0.0f, 5.0f);
}

void AudioSource::SetSpread(float degrees)
{
    m_spread = Mathf::Clamp(degrees, 0.0f, 360.0f);
}

void AudioSource::SetReverbZoneMix(float mix)
{
    m_reverbZoneMix = Mathf::Clamp(mix, 0.0f, 1.1f);
}

// Passing each stored value through its own setter brings values that were written straight into
// the fields back into range.
void AudioSource::OnAfterLoad()
{
    SetVolume(m_volume);
    SetPitch(m_pitch);
    SetPanStereo(m_panStereo);
    SetPriority(m_priority);
    SetSpatialBlend(m_spatialBlend);
    SetMinDistance(m_minDistance);
    SetMaxDistance(m_maxDistance);
    SetDopplerLevel(m_dopplerLevel);
    SetSpread(m_spread);
    SetReverbZoneMix(m_reverbZoneMix);
}

void AudioSource::OnEnable()
{
    // Made here rather than at the first play, which may come while the runtime walks its systems.
    Runtime::Current().System<AudioSystem>();
    if (m_playOnAwake)
        Play();
}

void AudioSource::OnDisable()
{
    // This ends the one-shots as well as the clip, and enabling the source again starts the clip
    // from the beginning rather than resuming it.
    Stop();
}

} // namespace Engine
