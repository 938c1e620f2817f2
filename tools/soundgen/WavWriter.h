#pragma once

#include "Signal.h"

#include <string>

namespace SoundGen
{

/// Writes signals as 16-bit PCM WAV files.
class WavWriter
{
public:
    /// Replaces the file at path (through a temporary file beside it); false when it can't be written.
    [[nodiscard]] static bool Write(const Signal& signal, const std::string& path);
};

} // namespace SoundGen
