#pragma once

#include "engine/crypto/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Zemu::IO
{

/// Enciphers texts with AES-256 in CBC mode (ISO 10126 padding) under the SHA-256 digest of a password.
/// Every result starts with its own random initialisation vector. The password itself is not kept.
class TextCrypt
{
public:
    /// Key size in bits.
    static constexpr int KEY_LENGTH = 256;
    /// Bytes of initialisation vector in front of the cipher text.
    static constexpr int IV_LENGTH = 16;

    /// key is the password text.
    explicit TextCrypt(std::string_view key);

    /// The 16-byte initialisation vector followed by the cipher text of the text's UTF-8 bytes; none (with
    /// an error logged) for an empty text.
    std::optional<Engine::Bytes> Encrypt(std::string_view text) const;
    /// The UTF-8 text of the bytes after the first 16, deciphered; none (with an error logged) for empty
    /// bytes. Throws std::runtime_error when the bytes cannot be deciphered (too short, a damaged block or
    /// padding that does not check out, as a wrong password mostly gives).
    std::optional<std::string> Decrypt(const Engine::Bytes& bytes) const;

private:
    /// The AES key: the SHA-256 digest of the password's UTF-8 bytes.
    const Engine::Bytes HASH;
};

} // namespace Zemu::IO
