#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace Support
{

/// The bytes as lower-case hexadecimal digits, two per byte (the form command-line cipher tools take).
inline std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    for (std::uint8_t byte : bytes)
    {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

} // namespace Support
