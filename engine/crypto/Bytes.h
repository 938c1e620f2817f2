#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

using Bytes = std::vector<std::uint8_t>;

/// The UTF-8 bytes of a text.
inline Bytes ToBytes(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

/// The text whose UTF-8 bytes these are.
inline std::string ToText(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace Engine
