/*
 * Serialises a settings or save document to text and enciphers it, or deciphers bytes and parses
 * the text again, passing errors on as results.
 */
#include "game/persistence/XmlEncryptor.h"

#include "engine/crypto/Aes256.h"

Engine::Result<Engine::Bytes> XmlEncryptor::Encrypt(const Engine::XmlDocument& document) const
{
    return Engine::Aes256::EncryptEcb(m_key, Engine::ToBytes(document.ToString()));
}

Engine::Result<Engine::XmlDocument> XmlEncryptor::Decrypt(const Engine::Bytes& data) const
{
    Engine::Result<Engine::Bytes> plain = Engine::Aes256::DecryptEcb(m_key, data);
    // Parsing starts only after deciphering has succeeded, so the error names the step that
    // failed.
    if (!plain)
        return Engine::Result<Engine::XmlDocument>::Failure(plain.Error());
    return Engine::XmlDocument::Parse(Engine::ToText(*plain));
}
