/*
 * Keeps a list of voices and moves each along its clip by game time, with the device as a follower
 * that may or may not sound it. AudioSource adds, drops, pauses and seeks voices; PollInput then
 * advances them once a frame through Advance, which drops finished ones and sends the rest to the
 * device. A voice's channel ties it to the device, and -1 means it runs silently. Since the
 * position is kept here, a silent voice can join the device later at the right place.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// Game-clock readings a little short of a target still reach it.
constexpr double CLOCK_TOLERANCE = 1e-6;

/// Where a 2D sound panned by pan (-1..1) comes from.
Vector3 PannedDirection(float pan)
{
    // The result has length 1: pan 0.6 gives (0.6, 0, 0.8), and pan 0 points straight along z. The
    // max keeps the square root off negative numbers when pan * pan exceeds 1.
    return {pan, 0.0f, std::sqrt(std::max(0.0f, 1.0f - pan * pan))};
}

} // namespace

AudioSystem::AudioSystem() : m_device(Settings().output, Settings().channelCount) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetSettings(const AudioSettings& settings)
{
    RuntimeState<AudioSettings>() = settings;
}

AudioSettings AudioSystem::Settings()
{
    return RuntimeState<AudioSettings>();
}

int AudioSystem::HeardVoiceCount() const
{
    return static_cast<int>(std::count_if(m_voices.begin(), m_voices.end(),
                                          [](const Voice& voice) { return voice.channel >= 0; }));
}

void AudioSystem::SetListenerVolume(float volume)
{
    // The new volume is stored first because ChannelState reads it back through the source's
    // OutputGain. Pushing it here also reaches paused voices, which Advance does not update.
    m_listenerVolume = Mathf::Clamp01(volume);
    for (const Voice& voice : m_voices)
        if (voice.channel >= 0)
            m_device.Update(voice.channel, ChannelState(voice));
}

void AudioSystem::SetListenerPaused(bool paused)
{
    m_listenerPaused = paused;
    // The two pauses are combined, so lifting the listener's pause leaves a voice held that its
    // own source paused.
    for (const Voice& voice : m_voices)
        m_device.SetPaused(voice.channel, paused || voice.paused);
}

AudioListener* AudioSystem::ActiveListener() const
{
    // Listeners are tried in the order they were added; destroyed and disabled ones are passed
    // over, so hearing moves to the next one in line.
    for (const Ref<AudioListener>& listener : m_listeners)
        if (AudioListener* live = listener.Get(); live && live->IsActiveAndEnabled())
            return live;
    return nullptr;
}

void AudioSystem::PollInput()
{
    Runtime* runtime = Runtime::TryCurrent();
    double now = runtime ? runtime->GameTime() : 0.0;
    float deltaTime = runtime ? runtime->DeltaTime() : 0.0f;
    std::vector<Voice> going;
    going.reserve(m_voices.size());
    // The survivors are collected in a new list in their old order. Advance has already given up
    // the device channel of a voice it rejects, so that voice can simply be dropped.
    for (Voice& voice : m_voices)
        if (Advance(voice, now, deltaTime))
            going.push_back(std::move(voice));
    m_voices = std::move(going);
    std::erase_if(m_listeners, [](const Ref<AudioListener>& listener) { return !listener; });
    m_device.Collect();
}

void AudioSystem::Play(AudioSource& source, AudioClip& clip, double delay, double offset)
{
    // The channel is stopped inside the predicate because its number is lost once the voice is
    // erased. One-shots of the same source are kept.
    std::erase_if(m_voices,
                  [&](const Voice& voice)
                  {
                      bool main = !voice.oneShot && voice.owner.Refers(&source);
                      if (main)
                          m_device.Stop(voice.channel);
                      return main;
                  });
    Runtime* runtime = Runtime::TryCurrent();
    Voice voice;
    voice.owner = &source;
    voice.clip = &clip;
    voice.startAt = (runtime ? runtime->GameTime() : 0.0) + delay;
    // A voice without delay is started and offered to the device right away. TryHear turns a
    // delayed one down because it has not started, and Advance picks it up when its time comes.
    voice.started = delay <= 0;
    voice.position = offset;
    TryHear(voice);
    m_voices.push_back(std::move(voice));
}

void AudioSystem::PlayOneShot(AudioSource& source, AudioClip& clip, float volumeScale)
{
    Voice voice;
    voice.owner = &source;
    voice.clip = &clip;
    voice.oneShot = true;
    voice.volumeScale = volumeScale;
    voice.started = true;
    TryHear(voice);
    m_voices.push_back(std::move(voice));
}

void AudioSystem::Stop(const AudioSource& source)
{
    std::erase_if(m_voices,
                  [&](const Voice& voice)
                  {
                      bool owned = voice.owner.Refers(&source);
                      if (owned)
                          m_device.Stop(voice.channel);
                      return owned;
                  });
}

void AudioSystem::SetPaused(const AudioSource& source, bool paused)
{
    for (Voice& voice : m_voices)
        if (voice.owner.Refers(&source))
        {
            // The flag belongs to the voices present now, not to the source, so a sound started
            // after the pause plays normally.
            voice.paused = paused;
            m_device.SetPaused(voice.channel, paused || m_listenerPaused);
        }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const
{
    // The listener's pause is not considered here, so a source held only by that still counts as
    // playing.
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [&](const Voice& voice) { return !voice.paused && voice.owner.Refers(&source); });
}

const AudioSystem::Voice* AudioSystem::MainVoice(const AudioSource& source) const
{
    // The returned pointer goes into m_voices and is valid only until that list changes, so use it
    // at once and do not store it.
    for (const Voice& voice : m_voices)
        if (!voice.oneShot && voice.owner.Refers(&source))
            return &voice;
    return nullptr;
}

void AudioSystem::Seek(const AudioSource& source, double seconds)
{
    for (Voice& voice : m_voices)
        if (!voice.oneShot && voice.owner.Refers(&source))
        {
            // For a voice still waiting on its delay this sets the position it will start from.
            voice.position = seconds;
            m_device.Seek(voice.channel, seconds);
        }
}

void AudioSystem::AddListener(AudioListener& listener)
{
    m_listeners.emplace_back(&listener);
}

void AudioSystem::RemoveListener(const AudioListener& listener)
{
    std::erase_if(m_listeners, [&](const Ref<AudioListener>& entry) { return entry.Refers(&listener); });
}

AudioChannelState AudioSystem::ChannelState(const Voice& voice) const
{
    const AudioSource* source = voice.owner.Get();
    if (!source)
        return {0.0f, 1.0f, false, Vector3::Forward()};
    // One-shots ignore the source's loop setting, so that they end after one pass.
    return {source->OutputGain() * voice.volumeScale, source->Pitch(), !voice.oneShot && source->Loop(),
            DirectionOf(*source)};
}

Vector3 AudioSystem::DirectionOf(const AudioSource& source) const
{
    Vector3 panned = PannedDirection(source.PanStereo());
    if (source.SpatialBlend() <= 0.0f)
        return panned;
    const AudioListener* listener = ActiveListener();
    // Without a listener the source's world position itself serves as the offset, as if heard from
    // the origin with no rotation.
    Vector3 offset = source.GetTransform()->Position();
    if (listener)
        offset = listener->GetTransform()->InverseTransformDirection(offset -
                                                                     listener->GetTransform()->Position());
    Vector3 spatial = offset.Normalized();
    // A source exactly at the listener has no direction of its own, so the pan decides.
    if (spatial.SqrMagnitude() == 0.0f)
        return panned;
    // Halfway between (0, 0, 1) and (1, 0, 0) the mix is (0.5, 0, 0.5), normalized to about (0.71,
    // 0, 0.71). Opposite directions cancel out at 0.5, and the pan is used then.
    float blend = source.SpatialBlend();
    Vector3 mixed = Vector3(Mathf::LerpUnclamped(panned.x, spatial.x, blend),
                            Mathf::LerpUnclamped(panned.y, spatial.y, blend),
                            Mathf::LerpUnclamped(panned.z, spatial.z, blend))
                        .Normalized();
    return mixed.SqrMagnitude() == 0.0f ? panned : mixed;
}

void AudioSystem::TryHear(Voice& voice)
{
    if (voice.channel >= 0 || !voice.started || voice.paused || m_listenerPaused || !voice.clip)
        return;
    // A negative result leaves the voice silent, and Advance tries again each frame from the
    // position reached by then.
    voice.channel = m_device.Start(*voice.clip, voice.position, ChannelState(voice));
}

bool AudioSystem::Advance(Voice& voice, double now, float deltaTime)
{
    const AudioSource* source = voice.owner.Get();
    const AudioClip* clip = voice.clip.Get();
    if (!source || !clip)
    {
        m_device.Stop(voice.channel);
        return false;
    }
    const double pitch = source->Pitch();
    if (voice.paused || m_listenerPaused)
    {
        // Moving the start along with the clock keeps the remaining delay unchanged during a
        // pause.
        if (!voice.started)
            voice.startAt += deltaTime;
        return true;
    }
    if (!voice.started)
    {
        if (now + CLOCK_TOLERANCE < voice.startAt)
            return true;
        voice.started = true;
        // The frame rarely lands exactly on the start, so the overshoot is made up: due at 2.0,
        // reached at 2.016 with pitch 2, the voice is already 0.032 s further in.
        voice.position += std::max(0.0, now - voice.startAt) * pitch;
    }
    else
        voice.position += deltaTime * pitch;
    const double length = clip->Length();
    bool loop = !voice.oneShot && source->Loop();
    // A looping position wraps, so 3.1 s in a 3 s clip becomes 0.1. A looping clip of length 0
    // falls through to the ending below, as fmod by 0 has no usable result.
    if (loop && length > 0)
        voice.position = std::fmod(voice.position, length);
    else if (voice.position + CLOCK_TOLERANCE >= length)
    {
        m_device.Release(voice.channel);
        return false;
    }
    if (voice.channel < 0)
        TryHear(voice);
    else
        m_device.Update(voice.channel, ChannelState(voice));
    return true;
}

} // namespace Engine
