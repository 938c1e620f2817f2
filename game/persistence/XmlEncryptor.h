#pragma once

#include "engine/base/Result.h"
#include "engine/crypto/Bytes.h"
#include "engine/xml/XmlDocument.h"

/// Turns a whole XML document into AES-256-ECB cipher bytes (PKCS7) and back, with one file's key.
class XmlEncryptor
{
public:
    explicit XmlEncryptor(Engine::Bytes key) : m_key(std::move(key)) {}

    /// The cipher text of the document's indented text without declaration.
    Engine::Result<Engine::Bytes> Encrypt(const Engine::XmlDocument& document) const;
    /// The document; an error for a wrong key, damaged bytes or text that is no XML.
    Engine::Result<Engine::XmlDocument> Decrypt(const Engine::Bytes& data) const;

private:
    Engine::Bytes m_key;
};
