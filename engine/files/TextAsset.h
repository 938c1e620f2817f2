#pragma once

#include "engine/core/Asset.h"
#include "engine/crypto/Bytes.h"

#include <string>

namespace Engine
{

/// A packed resource read as text or bytes (XML, JSON, CSV, plain text).
class TextAsset : public Asset
{
public:
    TextAsset(std::string name, Bytes bytes) : Asset(std::move(name)), m_bytes(std::move(bytes)) {}

    std::string Text() const { return ToText(m_bytes); }
    const Bytes& Data() const { return m_bytes; }

private:
    Bytes m_bytes;
};

} // namespace Engine
