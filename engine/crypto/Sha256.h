/*
 * Offers one-shot SHA-256 over bytes or text; the text form copies its characters into bytes and
 * hashes those.
 */
#pragma once

#include "engine/crypto/Bytes.h"

#include <string_view>

namespace Engine
{

/// SHA-256 digests.
class Sha256
{
public:
    static constexpr std::size_t DIGEST_SIZE = 32;
    static Bytes Hash(const Bytes& data);
    static Bytes Hash(std::string_view text) { return Hash(ToBytes(text)); }
};

} // namespace Engine
