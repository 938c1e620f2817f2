#pragma once

#include "engine/crypto/Bytes.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace AudioTestSupport
{

/// The "fmt " fields of a WAV file written by hand; blockAlign 0 means the one the format implies.
struct WavFormat
{
    std::uint16_t code = 1;
    std::uint16_t channels = 1;
    std::uint32_t frequency = 22050;
    std::uint16_t bits = 16;
    std::uint16_t blockAlign = 0;
    /// Written as the extensible format (0xFFFE) with code in its sub-format.
    bool extensible = false;
};

inline void PutU16(Engine::Bytes& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

inline void PutU32(Engine::Bytes& bytes, std::uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

/// A chunk with its id, size and body, padded to an even length; size overrides the stored size.
inline Engine::Bytes Chunk(const std::string& id, const Engine::Bytes& body, long long size = -1)
{
    Engine::Bytes bytes(id.begin(), id.end());
    PutU32(bytes, size < 0 ? static_cast<std::uint32_t>(body.size()) : static_cast<std::uint32_t>(size));
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2)
        bytes.push_back(0);
    return bytes;
}

inline Engine::Bytes FormatChunk(const WavFormat& format)
{
    Engine::Bytes body;
    PutU16(body, format.extensible ? 0xFFFE : format.code);
    PutU16(body, format.channels);
    PutU32(body, format.frequency);
    std::uint16_t blockAlign =
        format.blockAlign ? format.blockAlign : static_cast<std::uint16_t>(format.channels * format.bits / 8);
    PutU32(body, format.frequency * blockAlign);
    PutU16(body, blockAlign);
    PutU16(body, format.bits);
    if (format.extensible)
    {
        PutU16(body, 22);
        PutU16(body, format.bits);
        PutU32(body, 0);
        PutU16(body, format.code);
        body.insert(body.end(), 14, 0);
    }
    return Chunk("fmt ", body);
}

/// A RIFF/WAVE file of the given chunks.
inline Engine::Bytes Riff(std::initializer_list<Engine::Bytes> chunks)
{
    Engine::Bytes body{'W', 'A', 'V', 'E'};
    for (const Engine::Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    return Chunk("RIFF", body);
}

inline Engine::Bytes Wav(const WavFormat& format, const Engine::Bytes& data)
{
    return Riff({FormatChunk(format), Chunk("data", data)});
}

/// 16-bit little-endian samples.
inline Engine::Bytes Pcm16(std::initializer_list<int> samples)
{
    Engine::Bytes bytes;
    for (int sample : samples)
        PutU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)));
    return bytes;
}

} // namespace AudioTestSupport
