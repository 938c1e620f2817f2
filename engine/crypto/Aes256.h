#pragma once

#include "engine/base/Result.h"
#include "engine/crypto/Bytes.h"

namespace Engine
{

/// AES with a 256-bit key: ECB with PKCS7 padding, CBC with ISO 10126 padding.
/// Failures (a key or IV of the wrong size, damaged cipher text, bad padding) come back as errors.
class Aes256
{
public:
    static constexpr std::size_t KEY_SIZE = 32;
    static constexpr std::size_t BLOCK_SIZE = 16;

    static Result<Bytes> EncryptEcb(const Bytes& key, const Bytes& plain);
    static Result<Bytes> DecryptEcb(const Bytes& key, const Bytes& cipher);
    /// ISO 10126: random filler bytes, the last byte the padding length.
    static Result<Bytes> EncryptCbc(const Bytes& key, const Bytes& iv, const Bytes& plain);
    static Result<Bytes> DecryptCbc(const Bytes& key, const Bytes& iv, const Bytes& cipher);
};

} // namespace Engine
