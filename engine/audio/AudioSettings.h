#pragma once

namespace Engine
{

/// Where the audio system sends its sound.
enum class AudioOutput
{
    /// The default sound device; OpenAL's null output when BRINDLET_HEADLESS=1.
    Default,
    /// OpenAL's null output: everything is mixed, nothing is heard.
    Null,
    /// No device at all: silent, playback follows the game clock alone.
    None,
};

/// How an audio system opens its output; read when a runtime makes its audio system.
struct AudioSettings
{
    /// The output asked for.
    AudioOutput output = AudioOutput::Default;
    /// Device channels opened up front; voices beyond them play silently on the game clock.
    int channelCount = 32;
};

} // namespace Engine
