#pragma once

#include "engine/crypto/Bytes.h"

namespace Engine
{

/// Random bytes from the operating system's cryptographic generator (initialisation vectors, salts).
class SecureRandom
{
public:
    static Bytes RandomBytes(std::size_t count);
};

} // namespace Engine
