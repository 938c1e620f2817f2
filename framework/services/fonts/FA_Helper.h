#pragma once

#include <string_view>

namespace Zemu::ParseAwesome
{

/// Turns the hexadecimal codes of icon-font glyphs into the characters that show them.
class FA_Helper
{
public:
    /// The character whose code is unicodeString read as a hexadecimal number (no prefix, blanks around it
    /// allowed, digits of either case), keeping the number's lowest 16 bits; code 0 for any other text.
    static char16_t ToIconChar(std::string_view unicodeString);
};

} // namespace Zemu::ParseAwesome
