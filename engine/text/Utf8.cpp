/*
 * Decodes and encodes UTF-8 one code point at a time. Decode and FoldCase loop over Next, while
 * Encode and FoldCase write through Append. The loops end on malformed input too, because Next
 * moves the index by at least one byte even when it returns U+FFFD.
 */
#include "engine/text/Utf8.h"

#include <clocale>
#include <cwctype>
#include <locale.h>

namespace Engine
{

// The index must be below text.size(), since the lead byte is read without a check.
char32_t Utf8::Next(std::string_view text, std::size_t& index)
{
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    unsigned char lead = byte(index);
    // The high bits of the lead byte give the sequence length; 0 marks a byte that cannot start
    // one, such as a continuation byte.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || index + length > text.size())
    {
        ++index;
        return U'\uFFFD';
    }
    // The mask strips the length bits. For 0xC3 0xBC the length is 2, 0xC3 & 0x1F leaves 3, and (3
    // << 6) | 0x3C gives 0xFC, "ü".
    char32_t codepoint = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i)
    {
        if ((byte(index + i) & 0xC0) != 0x80)
        {
            // Only the lead byte is skipped, so the byte that broke the sequence is tried again as
            // a start.
            ++index;
            return U'\uFFFD';
        }
        codepoint = (codepoint << 6) | (byte(index + i) & 0x3F);
    }
    index += length;
    return codepoint;
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string codepoints;
    for (std::size_t index = 0; index < text.size();)
        codepoints.push_back(Next(text, index));
    return codepoints;
}

std::string Utf8::Encode(std::u32string_view codepoints)
{
    std::string text;
    for (char32_t codepoint : codepoints)
        Append(text, codepoint);
    return text;
}

void Utf8::Append(std::string& text, char32_t codepoint)
{
    if (codepoint > 0x10FFFF || (codepoint >= 0xD800 && codepoint <= 0xDFFF))
        codepoint = U'\uFFFD';
    auto add = [&](unsigned value) { text.push_back(static_cast<char>(value)); };
    if (codepoint < 0x80)
        add(codepoint);
    else if (codepoint < 0x800)
    {
        add(0xC0 | (codepoint >> 6));
        add(0x80 | (codepoint & 0x3F));
    }
    else if (codepoint < 0x10000)
    {
        add(0xE0 | (codepoint >> 12));
        add(0x80 | ((codepoint >> 6) & 0x3F));
        add(0x80 | (codepoint & 0x3F));
    }
    else
    {
        add(0xF0 | (codepoint >> 18));
        add(0x80 | ((codepoint >> 12) & 0x3F));
        add(0x80 | ((codepoint >> 6) & 0x3F));
        add(0x80 | (codepoint & 0x3F));
    }
}

std::string Utf8::FoldCase(std::string_view text)
{
    // The C.UTF-8 locale carries the whole Unicode case table, unlike the "C" locale the program runs in.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    std::string folded;
    // Only a starting size, since a lower-case form can take a different number of bytes.
    folded.reserve(text.size());
    for (std::size_t index = 0; index < text.size();)
    {
        char32_t codepoint = Next(text, index);
        // newlocale returns null when the locale is not available; then only A to Z are folded.
        if (unicode)
            codepoint = static_cast<char32_t>(towlower_l(static_cast<wint_t>(codepoint), unicode));
        else if (codepoint >= U'A' && codepoint <= U'Z')
            codepoint += U'a' - U'A';
        Append(folded, codepoint);
    }
    return folded;
}

} // namespace Engine
