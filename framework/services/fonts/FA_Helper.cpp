#include "framework/services/fonts/FA_Helper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Zemu::ParseAwesome
{

namespace
{

/// The hexadecimal digits of a code unit.
constexpr std::size_t CODE_UNIT_DIGITS = 4;

bool IsBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

char16_t FA_Helper::ToIconChar(std::string_view unicodeString)
{
    while (!unicodeString.empty() && IsBlank(unicodeString.front()))
        unicodeString.remove_prefix(1);
    while (!unicodeString.empty() && IsBlank(unicodeString.back()))
        unicodeString.remove_suffix(1);
    if (unicodeString.empty() || !std::all_of(unicodeString.begin(), unicodeString.end(), IsHexDigit))
        return 0;
    // The lowest 16 bits are the last four digits, however long the number is.
    std::string_view lowest =
        unicodeString.substr(unicodeString.size() - std::min(unicodeString.size(), CODE_UNIT_DIGITS));
    std::uint16_t code = 0;
    std::from_chars(lowest.data(), lowest.data() + lowest.size(), code, 16);
    return static_cast<char16_t>(code);
}

} // namespace Zemu::ParseAwesome
