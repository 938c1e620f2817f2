/*
 * Plays clips on OpenAL sources that callers address by channel number. Start takes a free channel
 * and attaches the clip's buffer, which is uploaded once and cached by the clip's instance id.
 * Stop frees a channel at once, while Release lets the sound run out and leaves the channel to
 * Collect. Collect therefore has to run regularly; it also deletes the buffers of clips that are
 * gone. OpenAL calls act on the current context, so the methods that make them select this
 * device's context first.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/diagnostics/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace Engine
{
namespace
{

bool HeadlessEnvironment()
{
    const char* headless = std::getenv("BRINDLET_HEADLESS");
    return headless && std::strcmp(headless, "1") == 0;
}

/// Whether OpenAL runs its null output. OpenAL picks its backend once per process, when it is first used,
/// from ALSOFT_DRIVERS; the first open sets that to "null" when the null output is wanted.
bool ProcessUsesNullOutput(bool wantNull)
{
    // Only the first call runs this lambda. A later wantNull has no effect, so the caller must
    // compare the result with what it wanted.
    static const bool usesNull = [wantNull]
    {
        // The final 1 overwrites a value that is already set.
        if (wantNull)
            setenv("ALSOFT_DRIVERS", "null", 1);
        const char* drivers = std::getenv("ALSOFT_DRIVERS");
        // A value inherited from the environment counts too, but only when it is exactly "null".
        return drivers && std::strcmp(drivers, "null") == 0;
    }();
    return usesNull;
}

/// Says once per process that audio is silent and why.
void ReportSilence(const std::string& why)
{
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    Log::Info("AudioSystem: " + why + "; audio is silent.");
}

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    // Clamping comes first because a sample beyond 1 would not fit 16 bits. 1 becomes 32767, -1
    // becomes -32767 and 0.5 becomes 16384.
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

} // namespace

struct AudioDevice::Backend
{
    enum class Use
    {
        Free,
        Playing,
        // Given up by its caller but still sounding; Start can't take it until Collect frees it.
        Releasing,
    };
    struct Channel
    {
        ALuint source = 0;
        Use use = Use::Free;
    };
    struct Buffer
    {
        // Weak, so the cache doesn't keep the life record of a clip in existence.
        std::weak_ptr<Detail::ObjectLife> life;
        ALuint buffer = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    AudioOutput output = AudioOutput::Default;
    std::vector<Channel> channels;
    // Keyed by the clip's InstanceId.
    std::map<int, Buffer> buffers;

    ~Backend()
    {
        // The deletions below act on whichever context is current.
        Select();
        // Sources go before buffers, because OpenAL refuses to delete a buffer that is still
        // attached to a source.
        for (Channel& channel : channels)
        {
            alSourceStop(channel.source);
            alDeleteSources(1, &channel.source);
        }
        for (auto& [id, buffer] : buffers)
            alDeleteBuffers(1, &buffer.buffer);
        // A context must not be current when it is destroyed, and the device can close only after
        // its context is gone.
        if (alcGetCurrentContext() == context)
            alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// Makes this context the current one (several runtimes may each have one).
    void Select() const
    {
        if (alcGetCurrentContext() != context)
            alcMakeContextCurrent(context);
    }

    bool Valid(int channel) const { return channel >= 0 && channel < static_cast<int>(channels.size()); }

    /// The buffer holding clip, made on first use; 0 when OpenAL refuses it.
    ALuint BufferOf(const AudioClip& clip)
    {
        auto found = buffers.find(clip.InstanceId());
        if (found != buffers.end())
            return found->second.buffer;
        std::vector<std::int16_t> pcm = ToPcm16(clip.Data());
        ALuint buffer = 0;
        // Clears any earlier error, so the check below reports on these calls alone.
        alGetError();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip.Frequency());
        if (alGetError() != AL_NO_ERROR)
        {
            // If no buffer was generated the name is still 0, which OpenAL ignores here. Nothing
            // is cached, so the next Start with this clip tries again.
            alDeleteBuffers(1, &buffer);
            Log::Error("AudioSystem: the sound device refused the clip '" + clip.Name() + "'.", &clip);
            return 0;
        }
        buffers[clip.InstanceId()] = Buffer{clip.Life(), buffer};
        return buffer;
    }

    // Pushes the whole state to the source. Gain is held to 0..1 and a negative pitch becomes 0.
    // The channel's use is left alone.
    void Apply(const Channel& channel, const AudioChannelState& state) const
    {
        alSourcef(channel.source, AL_GAIN, std::clamp(state.gain, 0.0f, 1.0f));
        alSourcef(channel.source, AL_PITCH, std::max(state.pitch, 0.0f));
        alSourcei(channel.source, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
        // OpenAL looks down -z; the engine looks down +z.
        alSource3f(channel.source, AL_POSITION, state.direction.x, state.direction.y, -state.direction.z);
    }

    // Stops before detaching, since OpenAL won't change the buffer of a playing source. Detaching
    // also allows the buffer to be deleted later.
    void Free(Channel& channel) const
    {
        alSourceStop(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
        channel.use = Use::Free;
    }

    ALint StateOf(const Channel& channel) const
    {
        // Starts as stopped, so a failed query reads as a silent channel.
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return state;
    }
};

AudioDevice::AudioDevice(AudioOutput requested, int channelCount)
{
    // Without a backend the other methods return early, with -1 from Start and None from Output.
    if (requested == AudioOutput::None)
        return;
    bool wantNull = requested == AudioOutput::Null || HeadlessEnvironment();
    bool isNull = ProcessUsesNullOutput(wantNull);
    // OpenAL is already bound to another output in this process, so opening it now could be heard;
    // the device stays without a backend instead.
    if (wantNull && !isNull)
    {
        ReportSilence("the null output was asked for after OpenAL had chosen a sound device");
        return;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
    {
        ReportSilence("no sound device could be opened");
        return;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context)
    {
        alcCloseDevice(device);
        ReportSilence("the sound device has no context");
        return;
    }
    // From here the backend owns both handles and its destructor releases them; the failure above
    // has to close the device itself.
    m_backend = std::make_unique<Backend>();
    m_backend->device = device;
    m_backend->context = context;
    // A request for Default ends up as Null when the environment or an earlier device chose the
    // null output.
    m_backend->output = isNull ? AudioOutput::Null : AudioOutput::Default;
    m_backend->Select();
    // Turns off OpenAL's own distance attenuation, so the position gives only a direction and
    // loudness comes from the state's gain.
    alDistanceModel(AL_NONE);
    for (int i = 0; i < channelCount; ++i)
    {
        Backend::Channel channel;
        alGetError();
        alGenSources(1, &channel.source);
        // Running out of sources is no failure: if 32 are asked for and 16 can be made, the device
        // works with 16.
        if (alGetError() != AL_NO_ERROR)
            break;
        // Positions are read relative to the listener, which matches the listener space of
        // AudioChannelState::direction.
        alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
        m_backend->channels.push_back(channel);
    }
}

AudioDevice::~AudioDevice() = default;

AudioOutput AudioDevice::Output() const
{
    return m_backend ? m_backend->output : AudioOutput::None;
}

int AudioDevice::Start(const AudioClip& clip, double offset, const AudioChannelState& state)
{
    if (!m_backend)
        return -1;
    auto& channels = m_backend->channels;
    auto free =
        std::find_if(channels.begin(), channels.end(),
                     [](const Backend::Channel& channel) { return channel.use == Backend::Use::Free; });
    if (free == channels.end())
        return -1;
    m_backend->Select();
    // The channel is marked as playing only after this succeeds, so a refused clip leaves it free.
    ALuint buffer = m_backend->BufferOf(clip);
    if (!buffer)
        return -1;
    alSourcei(free->source, AL_BUFFER, static_cast<ALint>(buffer));
    m_backend->Apply(*free, state);
    // The offset refers to the attached buffer, so it is set after attaching; on a source not yet
    // playing it takes effect at alSourcePlay.
    alSourcef(free->source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
    alSourcePlay(free->source);
    free->use = Backend::Use::Playing;
    // The index stays valid because channels are added only in the constructor.
    return static_cast<int>(free - channels.begin());
}

void AudioDevice::Update(int channel, const AudioChannelState& state)
{
    if (!m_backend || !m_backend->Valid(channel))
        return;
    m_backend->Select();
    m_backend->Apply(m_backend->channels[channel], state);
}

void AudioDevice::SetPaused(int channel, bool paused)
{
    if (!m_backend || !m_backend->Valid(channel))
        return;
    m_backend->Select();
    const Backend::Channel& target = m_backend->channels[channel];
    ALint state = m_backend->StateOf(target);
    // The real source state is checked because alSourcePlay on a stopped source would start the
    // sound again from the beginning.
    if (paused && state == AL_PLAYING)
        alSourcePause(target.source);
    else if (!paused && state == AL_PAUSED)
        alSourcePlay(target.source);
}

void AudioDevice::Seek(int channel, double offset)
{
    if (!m_backend || !m_backend->Valid(channel))
        return;
    m_backend->Select();
    alSourcef(m_backend->channels[channel].source, AL_SEC_OFFSET, static_cast<ALfloat>(offset));
}

void AudioDevice::Stop(int channel)
{
    if (!m_backend || !m_backend->Valid(channel))
        return;
    m_backend->Select();
    m_backend->Free(m_backend->channels[channel]);
}

void AudioDevice::Release(int channel)
{
    if (!m_backend || !m_backend->Valid(channel))
        return;
    m_backend->Select();
    Backend::Channel& target = m_backend->channels[channel];
    // Looping must end first, or the source would never play out.
    alSourcei(target.source, AL_LOOPING, AL_FALSE);
    // Only a playing source has a tail to wait for; a paused or stopped one is freed at once.
    if (m_backend->StateOf(target) == AL_PLAYING)
        target.use = Backend::Use::Releasing;
    else
        m_backend->Free(target);
}

void AudioDevice::Collect()
{
    if (!m_backend)
        return;
    m_backend->Select();
    for (Backend::Channel& channel : m_backend->channels)
        if (channel.use == Backend::Use::Releasing && m_backend->StateOf(channel) != AL_PLAYING)
            m_backend->Free(channel);
    for (auto entry = m_backend->buffers.begin(); entry != m_backend->buffers.end();)
    {
        std::shared_ptr<Detail::ObjectLife> life = entry->second.life.lock();
        // The lock fails once the record itself is gone; the alive flag covers a record that
        // something else still holds.
        if (life && life->alive)
        {
            ++entry;
            continue;
        }
        // Each source still holding the buffer is detached first, as OpenAL would refuse the
        // deletion otherwise. This cuts off a sound whose clip is gone.
        for (Backend::Channel& channel : m_backend->channels)
        {
            ALint attached = 0;
            alGetSourcei(channel.source, AL_BUFFER, &attached);
            if (static_cast<ALuint>(attached) == entry->second.buffer)
                m_backend->Free(channel);
        }
        alDeleteBuffers(1, &entry->second.buffer);
        // erase returns the next entry, so the loop advances without touching the removed one.
        entry = m_backend->buffers.erase(entry);
    }
}

int AudioDevice::BusyChannelCount() const
{
    if (!m_backend)
        return 0;
    // Releasing channels count as busy too.
    return static_cast<int>(std::count_if(m_backend->channels.begin(), m_backend->channels.end(),
                                          [](const Backend::Channel& channel)
                                          { return channel.use != Backend::Use::Free; }));
}

} // namespace Engine
