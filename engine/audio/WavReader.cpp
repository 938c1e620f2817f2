/*
 * Decodes the bytes of a WAV file into an AudioClip of float samples. Read walks the chunks in
 * file order, has ReadFormat check the format chunk, and passes the first data chunk to DecodeAll
 * with that format. The checks in ReadFormat are what the decoding relies on for its strides and
 * divisions. Unknown chunks are skipped, and each failure comes back as a phrase that completes a
 * sentence about the file.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace Engine
{
namespace
{

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr std::uint32_t MAX_FREQUENCY = 768000;

/// The fields of a "fmt " chunk that decoding needs.
struct Format
{
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// Building numbers byte by byte reads little-endian data the same on any host and needs no
// alignment.
std::uint16_t ReadU16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

std::uint32_t ReadU32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

bool IsId(const std::uint8_t* at, const char* id)
{
    // Chunk ids are four bytes without a terminator, which is why "fmt " includes its trailing
    // space.
    return std::memcmp(at, id, 4) == 0;
}

Result<Format> ReadFormat(const std::uint8_t* chunk, std::uint32_t size)
{
    if (size < 16)
        return Result<Format>::Failure("its format chunk is too short");
    Format format{ReadU16(chunk), ReadU16(chunk + 2), ReadU32(chunk + 4), ReadU16(chunk + 12),
                  ReadU16(chunk + 14)};
    if (format.code == FORMAT_EXTENSIBLE)
    {
        // The extensible layout keeps the actual sample format at bytes 24 and 25, so at least 26
        // bytes are needed. The code read there must pass the same checks as a plain one.
        if (size < 26)
            return Result<Format>::Failure("its extensible format chunk is too short");
        format.code = ReadU16(chunk + 24);
    }
    if (format.code != FORMAT_PCM && format.code != FORMAT_FLOAT)
        return Result<Format>::Failure("its sample format " + std::to_string(format.code) +
                                       " is neither PCM nor float");
    if (format.channels != 1 && format.channels != 2)
        return Result<Format>::Failure("it has " + std::to_string(format.channels) +
                                       " channels; only mono and stereo are supported");
    if (format.frequency == 0 || format.frequency > MAX_FREQUENCY)
        return Result<Format>::Failure("its frequency " + std::to_string(format.frequency) +
                                       " is out of range");
    bool pcmBits = format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32;
    bool floatBits = format.bits == 32 || format.bits == 64;
    if (format.code == FORMAT_PCM ? !pcmBits : !floatBits)
        return Result<Format>::Failure(std::to_string(format.bits) + " bits per sample are not supported");
    // Stereo at 16 bits must give 2 * 16 / 8 = 4 bytes. Together with the checks above this makes
    // the block size nonzero, so Read can divide by it, and equal to the stride DecodeAll uses.
    if (format.blockAlign != format.channels * format.bits / 8)
        return Result<Format>::Failure("its block size does not match its format");
    return format;
}

/// One sample in -1..1.
float Decode(const std::uint8_t* at, const Format& format)
{
    if (format.code == FORMAT_FLOAT)
    {
        if (format.bits == 32)
        {
            std::uint32_t raw = ReadU32(at);
            float value;
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&value, &raw, sizeof value);
            return value;
        }
        std::uint64_t raw = ReadU32(at) | (static_cast<std::uint64_t>(ReadU32(at + 4)) << 32);
        double value;
        std::memcpy(&value, &raw, sizeof value);
        return static_cast<float>(value);
    }
    switch (format.bits)
    {
    case 8:
        // 8-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 about 0.992.
        return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
    case 16:
        return static_cast<float>(static_cast<std::int16_t>(ReadU16(at))) / 32768.0f;
    case 24:
    {
        // The three bytes go into the top of the word so that the sample's sign bit becomes the
        // sign bit of the 32-bit integer. 0x800000 turns into 0x80000000, which is -1 after the
        // division.
        std::uint32_t raw = (static_cast<std::uint32_t>(at[0]) << 8) |
                            (static_cast<std::uint32_t>(at[1]) << 16) |
                            (static_cast<std::uint32_t>(at[2]) << 24);
        return static_cast<float>(static_cast<std::int32_t>(raw)) / 2147483648.0f;
    }
    default:
        return static_cast<float>(static_cast<std::int32_t>(ReadU32(at))) / 2147483648.0f;
    }
}

std::vector<float> DecodeAll(const std::uint8_t* data, std::uint32_t frames, const Format& format)
{
    const int bytesPerSample = format.bits / 8;
    // Channels stay interleaved as in the file. The cast widens the product so that it is not
    // computed in 32 bits.
    std::vector<float> samples(static_cast<std::size_t>(frames) * format.channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        float value = Decode(data + i * bytesPerSample, format);
        // Float files can hold NaN or values beyond full scale. NaN needs its own test because
        // clamping does not bring it into range.
        samples[i] = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
    }
    return samples;
}

} // namespace

Result<std::unique_ptr<AudioClip>> WavReader::Read(std::string name, const Bytes& bytes)
{
    using ClipResult = Result<std::unique_ptr<AudioClip>>;
    if (bytes.size() < 12 || !IsId(bytes.data(), "RIFF") || !IsId(bytes.data() + 8, "WAVE"))
        return ClipResult::Failure("it is not a RIFF/WAVE file");
    std::optional<Format> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size())
    {
        const std::uint8_t* header = bytes.data() + at;
        std::uint32_t size = ReadU32(header + 4);
        // The loop condition guarantees that at + 8 fits, so the subtraction cannot wrap, whereas
        // adding a huge size to at could on a 32-bit size_t.
        if (size > bytes.size() - at - 8)
            return ClipResult::Failure("its chunk '" + std::string(header, header + 4) +
                                       "' runs past the end of the file");
        const std::uint8_t* chunk = header + 8;
        if (IsId(header, "fmt "))
        {
            Result<Format> read = ReadFormat(chunk, size);
            if (!read)
                return ClipResult::Failure(read.Error());
            format = *read;
        }
        else if (IsId(header, "data"))
        {
            if (!format)
                return ClipResult::Failure("its data chunk comes before its format chunk");
            // The division drops an incomplete frame at the end: 10 bytes in blocks of 4 give 2
            // frames.
            std::uint32_t frames = size / format->blockAlign;
            if (frames == 0)
                return ClipResult::Failure("it holds no samples");
            return std::make_unique<AudioClip>(std::move(name), format->channels,
                                               static_cast<int>(format->frequency),
                                               DecodeAll(chunk, frames, *format));
        }
        // Chunks are padded to an even length that the size field leaves out, so a chunk of 5
        // bytes advances by 8 + 5 + 1 = 14.
        at += 8 + static_cast<std::size_t>(size) + (size & 1u);
    }
    return ClipResult::Failure(format ? "it has no data chunk" : "it has no format chunk");
}

} // namespace Engine
