/*
 * Enciphers and deciphers text with one AES key derived from a password. Encrypt puts the
 * initialisation vector in front of the cipher text, and Decrypt splits it off there, so the bytes
 * need only the password to be read back. Empty input gives no value, while failures of the cipher
 * throw.
 */
#include "framework/services/io/TextCrypt.h"

#include "framework/core/extensions/ObjectExtensions.h"

#include "engine/crypto/Aes256.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/crypto/Sha256.h"
#include "engine/diagnostics/Log.h"

#include <stdexcept>

namespace Zemu::IO
{

// The digest is 32 bytes for a password of any length, which is the key size AES-256 needs.
TextCrypt::TextCrypt(std::string_view key) : HASH(Engine::Sha256::Hash(key)) {}

std::optional<Engine::Bytes> TextCrypt::Encrypt(std::string_view text) const
{
    if (text.empty())
    {
        Engine::Log::Error(Extensions::ObjectExtensions::GetDebugPrefix(*this) +
                           " Can't encrypt, text is null or empty.");
        return std::nullopt;
    }
    Engine::Bytes iv = Engine::SecureRandom::RandomBytes(IV_LENGTH);
    Engine::Result<Engine::Bytes> cipher = Engine::Aes256::EncryptCbc(HASH, iv, Engine::ToBytes(text));
    if (!cipher)
        throw std::runtime_error("Can't encrypt: " + cipher.Error());
    // The vector's buffer becomes the result. A 20-byte text is padded to 32 bytes, so 48 bytes
    // come back.
    iv.insert(iv.end(), cipher->begin(), cipher->end());
    return iv;
}

std::optional<std::string> TextCrypt::Decrypt(const Engine::Bytes& bytes) const
{
    if (bytes.empty())
    {
        Engine::Log::Error(Extensions::ObjectExtensions::GetDebugPrefix(*this) +
                           " Can't decrypt, byte array is null or empty.");
        // JsonFile treats this as a file without a value and starts it over; the exceptions below
        // pass through to its caller instead.
        return std::nullopt;
    }
    if (bytes.size() < IV_LENGTH)
        throw std::runtime_error("Can't decrypt: " + std::to_string(bytes.size()) +
                                 " bytes are fewer than the initialisation vector's " +
                                 std::to_string(IV_LENGTH) + ".");
    Engine::Bytes iv(bytes.begin(), bytes.begin() + IV_LENGTH);
    Engine::Bytes cipher(bytes.begin() + IV_LENGTH, bytes.end());
    Engine::Result<Engine::Bytes> plain = Engine::Aes256::DecryptCbc(HASH, iv, cipher);
    if (!plain)
        throw std::runtime_error("Can't decrypt: " + plain.Error());
    return Engine::ToText(*plain);
}

} // namespace Zemu::IO
