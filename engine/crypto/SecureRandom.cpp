/*
 * Fills a buffer of the requested length from OpenSSL's generator, or byte by byte from
 * std::random_device when that reports failure; a count of zero returns an empty buffer without
 * asking either.
 */
#include "engine/crypto/SecureRandom.h"

#include "engine/diagnostics/Log.h"

#include <openssl/rand.h>

#include <random>

namespace Engine
{

Bytes SecureRandom::RandomBytes(std::size_t count)
{
    Bytes bytes(count);
    if (count == 0 || RAND_bytes(bytes.data(), static_cast<int>(count)) == 1)
        return bytes;
    Log::Error(
        "SecureRandom: the cryptographic generator failed; falling back to the system's random device.");
    std::random_device device;
    for (std::uint8_t& byte : bytes)
        byte = static_cast<std::uint8_t>(device());
    return bytes;
}

} // namespace Engine
