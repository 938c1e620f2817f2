#pragma once

#include "engine/audio/AudioSettings.h"
#include "engine/math/Vector3.h"

#include <memory>

namespace Engine
{

class AudioClip;

/// What a device channel plays with; pushed when it starts and every frame after.
struct AudioChannelState
{
    /// Linear gain, 0..1.
    float gain = 1.0f;
    /// Playback speed; 1 is the clip's own.
    float pitch = 1.0f;
    bool loop = false;
    /// Where the sound comes from as seen by the listener (x right, y up, z ahead), of length 1.
    Vector3 direction = Vector3::Forward();
};

/// The sound output of one audio system: an OpenAL device and context, a fixed set of channels (sources)
/// and one buffer per clip played. Without a device every call does nothing and no channel is given out.
class AudioDevice
{
public:
    /// Opens the output asked for with up to channelCount channels.
    AudioDevice(AudioOutput requested, int channelCount);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// The output in use: Default for a sound device, Null for OpenAL's null output, None without a device.
    AudioOutput Output() const;

    // Channels
    /// Plays clip from offset seconds on a free channel and returns it; -1 when none is free.
    int Start(const AudioClip& clip, double offset, const AudioChannelState& state);
    void Update(int channel, const AudioChannelState& state);
    void SetPaused(int channel, bool paused);
    /// Moves the channel's play position to offset seconds.
    void Seek(int channel, double offset);
    /// Silences the channel at once and frees it.
    void Stop(int channel);
    /// Frees the channel once its sound has played out (the tail of a clip that ended on the game clock).
    void Release(int channel);
    /// Frees released channels that went quiet and the buffers of clips that are gone; once per frame.
    void Collect();
    /// Channels that play or wait to play out.
    int BusyChannelCount() const;

private:
    struct Backend;
    std::unique_ptr<Backend> m_backend;
};

} // namespace Engine
