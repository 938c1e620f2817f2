/*
 * Turns a signal into a complete WAV image in memory, then puts it on disk in one go. Encode
 * builds the header and samples through the Put helpers, which append to one byte vector, so the
 * order of calls is the file layout. Write saves that image under a temporary name and renames it
 * only once the data is out.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace SoundGen
{
namespace
{

// Low byte first, as WAV requires, whatever the host's byte order: 0x1234 becomes 34 12.
void PutU16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    PutU16(bytes, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(bytes, static_cast<std::uint16_t>(value >> 16));
}

// Copies exactly four characters and no terminator, which is why "fmt " carries a trailing space.
void PutId(std::vector<std::uint8_t>& bytes, const char* id)
{
    bytes.insert(bytes.end(), id, id + 4);
}

std::vector<std::uint8_t> Encode(const Signal& signal)
{
    const auto channels = static_cast<std::uint16_t>(signal.Channels());
    const auto dataSize = static_cast<std::uint32_t>(signal.Samples().size() * 2);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutId(bytes, "RIFF");
    // Counts everything after these first 8 bytes: the 44-byte header less 8, plus the samples.
    PutU32(bytes, 36 + dataSize);
    PutId(bytes, "WAVE");
    PutId(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);
    PutU16(bytes, channels);
    PutU32(bytes, Signal::RATE);
    PutU32(bytes, Signal::RATE * channels * 2);
    PutU16(bytes, static_cast<std::uint16_t>(channels * 2));
    PutU16(bytes, 16);
    PutId(bytes, "data");
    PutU32(bytes, dataSize);
    // Clamping first keeps loud samples from wrapping round: 1.5 becomes 32767, and -1 becomes
    // -32767.
    for (float sample : signal.Samples())
        PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                          std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f))));
    return bytes;
}

} // namespace

bool WavWriter::Write(const Signal& signal, const std::string& path)
{
    std::vector<std::uint8_t> bytes = Encode(signal);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        file.flush();
        // Also catches a failed open. Returning here leaves an existing file at path untouched.
        if (!file)
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

} // namespace SoundGen
