#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "tests/fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::QuietLog();
    return 0;
}

// Any bytes as a WAV file: a clip or an error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)Engine::WavReader::Read("Fuzzed", Engine::Bytes(data, data + size));
    return 0;
}
