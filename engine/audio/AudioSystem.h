#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSettings.h"
#include "engine/base/Ref.h"
#include "engine/core/EngineSystem.h"

#include <vector>

namespace Engine
{

class AudioClip;
class AudioListener;
class AudioSource;

/// The audio of one runtime (Runtime::Current().System<AudioSystem>()): its output, the voices of the
/// playing sources and the listener's volume and pause. Playback runs on the game clock whether a device
/// plays it or not, so game logic behaves the same with a sound card, with the null output and with none.
/// Each frame it starts scheduled voices, moves play positions on by the frame's game time, ends voices
/// whose clip has played out and pushes gains, pitches and directions to the device.
class AudioSystem : public EngineSystem
{
public:
    /// Opens the output that Settings() asks for.
    AudioSystem();
    ~AudioSystem() override;

    // Settings
    /// The settings that audio systems made from now on open with; running ones keep theirs.
    static void SetSettings(const AudioSettings& settings);
    static AudioSettings Settings();

    // Output
    /// What the sound goes to: Default (a sound device), Null (OpenAL's null output) or None.
    AudioOutput Output() const { return m_device.Output(); }
    /// Voices playing or waiting for their start: one per playing source and one per one-shot.
    int VoiceCount() const { return static_cast<int>(m_voices.size()); }
    /// Voices that reach a device channel; the others play silently on the game clock.
    int HeardVoiceCount() const;

    // Listener
    /// 0..1; every gain is multiplied by it.
    float ListenerVolume() const { return m_listenerVolume; }
    void SetListenerVolume(float volume);
    bool ListenerPaused() const { return m_listenerPaused; }
    /// Holds every voice while true: play positions and scheduled starts wait.
    void SetListenerPaused(bool paused);
    /// The listener that hears the sources: the first one enabled, or null (the world origin hears).
    AudioListener* ActiveListener() const;

    // Frame hooks
    /// Runs at the start of every frame, once the clocks have moved.
    void PollInput() override;

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Voice
    {
        Ref<AudioSource> owner;
        Ref<AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1.0f;
        /// Game time of the start while it is scheduled.
        double startAt = 0;
        bool started = false;
        /// Seconds into the clip.
        double position = 0;
        bool paused = false;
        /// The device channel, or -1 while it is not heard.
        int channel = -1;
    };

    // Voices (for AudioSource)
    /// Replaces source's main voice by clip, starting after delay seconds of game time at offset seconds.
    void Play(AudioSource& source, AudioClip& clip, double delay, double offset);
    void PlayOneShot(AudioSource& source, AudioClip& clip, float volumeScale);
    /// Ends every voice of source at once.
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    bool IsPlaying(const AudioSource& source) const;
    /// The voice Play started on source, or null.
    const Voice* MainVoice(const AudioSource& source) const;
    void Seek(const AudioSource& source, double seconds);

    // Listeners (for AudioListener)
    void AddListener(AudioListener& listener);
    void RemoveListener(const AudioListener& listener);

    // Mixing
    AudioChannelState ChannelState(const Voice& voice) const;
    /// Where source is heard from, seen from the active listener.
    Vector3 DirectionOf(const AudioSource& source) const;
    /// Puts a started voice on a free device channel when there is one.
    void TryHear(Voice& voice);
    /// Moves voice on to game time now; false once it has played out or lost its source or clip.
    bool Advance(Voice& voice, double now, float deltaTime);

    AudioDevice m_device;
    std::vector<Voice> m_voices;
    std::vector<Ref<AudioListener>> m_listeners;
    float m_listenerVolume = 1.0f;
    bool m_listenerPaused = false;
};

} // namespace Engine
