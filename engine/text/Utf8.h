#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine
{

/// Reading and writing the code points of UTF-8 texts.
class Utf8
{
public:
    /// The code point starting at text[index], moving index past it; U+FFFD (moving one byte) for a malformed
    /// sequence.
    static char32_t Next(std::string_view text, std::size_t& index);
    static std::u32string Decode(std::string_view text);
    /// Code points above U+10FFFF and surrogates are written as U+FFFD.
    static std::string Encode(std::u32string_view codepoints);
    static void Append(std::string& text, char32_t codepoint);
    /// The text with every letter in its lower-case form (the simple Unicode mapping: "Über" gives "über"),
    /// for comparisons that ignore case.
    static std::string FoldCase(std::string_view text);
};

} // namespace Engine
