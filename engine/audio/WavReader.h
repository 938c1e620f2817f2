#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Result.h"
#include "engine/crypto/Bytes.h"

#include <memory>
#include <string>

namespace Engine
{

/// Reads RIFF/WAVE files: PCM of 8, 16, 24 or 32 bits or IEEE float of 32 or 64 bits, mono or stereo.
class WavReader
{
public:
    /// The clip the file holds, or why it is no WAV file this reader accepts.
    static Result<std::unique_ptr<AudioClip>> Read(std::string name, const Bytes& bytes);
};

} // namespace Engine
