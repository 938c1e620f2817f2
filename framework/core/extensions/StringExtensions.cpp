/*
 * Searches, cuts and trims UTF-8 texts passed as views; the cuts and trims return new strings that
 * do not refer to the caller's buffer. Matching works on bytes, while trims by a number of
 * characters first turn that number into a byte offset between code points. A cut that finds no
 * match returns the whole text.
 */
#include "framework/core/extensions/StringExtensions.h"

#include "engine/diagnostics/Log.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cstddef>

namespace Zemu::Extensions
{
namespace
{

bool IgnoresCase(StringComparison comp)
{
    return comp == StringComparison::CurrentCultureIgnoreCase ||
           comp == StringComparison::InvariantCultureIgnoreCase ||
           comp == StringComparison::OrdinalIgnoreCase;
}

bool IsContinuationByte(char c)
{
    // UTF-8 continuation bytes have the top bits 10: 0xA9 matches, while ASCII and lead bytes such
    // as 0xC3 do not.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

/// The byte offset after the first count code points of text (text's size when it has fewer).
std::size_t SkipCharacters(std::string_view text, int count)
{
    std::size_t offset = 0;
    for (int i = 0; i < count && offset < text.size(); ++i)
    {
        // Steps over the first byte, then its continuation bytes: for "aéb" and count 2 the offset
        // goes 1, 2, 3, just before b.
        ++offset;
        while (offset < text.size() && IsContinuationByte(text[offset]))
            ++offset;
    }
    return offset;
}

/// The byte offset before the last count code points of text (0 when it has fewer).
std::size_t SkipCharactersFromEnd(std::string_view text, int count)
{
    std::size_t offset = text.size();
    for (int i = 0; i < count && offset > 0; ++i)
    {
        --offset;
        // Backs up to the lead byte: "aé" has 3 bytes, so count 1 goes from 3 to 2, then to 1, and
        // é is never split.
        while (offset > 0 && IsContinuationByte(text[offset]))
            --offset;
    }
    return offset;
}

void WarnMissingChar(std::string_view source, char trimChar)
{
    Engine::Log::Warning("[StringExtensions]: '" + std::string(source) + "' does not contain the char '" +
                         std::string(1, trimChar) + ".\nCouldn't trim the string.");
}

} // namespace

bool StringExtensions::Contains(std::string_view source, std::string_view toCheck, StringComparison comp)
{
    // find reports an empty toCheck at position 0, so without this test it would count as
    // contained.
    if (source.empty() || toCheck.empty())
        return false;
    if (!IgnoresCase(comp))
        return source.find(toCheck) != std::string_view::npos;
    return Engine::Utf8::FoldCase(source).find(Engine::Utf8::FoldCase(toCheck)) != std::string::npos;
}

std::string StringExtensions::Extract(std::string_view source, std::string_view starter,
                                      std::string_view terminator)
{
    std::size_t start = source.find(starter);
    if (start == std::string_view::npos)
        return std::string(source);
    std::string_view rest = source.substr(start + starter.size());
    // An empty terminator would be found at 0 and leave nothing; npos makes substr keep the rest,
    // as it does when no terminator follows. "a[b]c" with "[" and "]" gives rest "b]c", end 1 and
    // "b".
    std::size_t end = terminator.empty() ? std::string_view::npos : rest.find(terminator);
    return std::string(rest.substr(0, end));
}

std::string StringExtensions::TrimStart(std::string_view source, std::string_view value)
{
    if (!source.empty() && !value.empty() && source.starts_with(value))
        source.remove_prefix(value.size());
    return std::string(source);
}

std::string StringExtensions::TrimEnd(std::string_view source, std::string_view value)
{
    if (!source.empty() && !value.empty() && source.ends_with(value))
        source.remove_suffix(value.size());
    return std::string(source);
}

std::string StringExtensions::Trim(std::string_view source, std::string_view value)
{
    // The end is tested on what the first trim left, so overlapping matches are not both removed:
    // "aaa" with "aa" becomes "a".
    return TrimEnd(TrimStart(source, value), value);
}

std::string StringExtensions::TrimStart(std::string_view source, int charAmount)
{
    if (charAmount <= 0)
        return std::string(source);
    return std::string(source.substr(SkipCharacters(source, charAmount)));
}

std::string StringExtensions::TrimEnd(std::string_view source, int charAmount)
{
    if (charAmount <= 0)
        return std::string(source);
    return std::string(source.substr(0, SkipCharactersFromEnd(source, charAmount)));
}

std::string StringExtensions::TrimStartUntil(std::string_view source, char trimChar, bool includeChar)
{
    std::size_t found = source.find(trimChar);
    if (found == std::string_view::npos)
    {
        WarnMissingChar(source, trimChar);
        return std::string(source);
    }
    return std::string(source.substr(includeChar ? found + 1 : found));
}

std::string StringExtensions::TrimEndUntil(std::string_view source, char trimChar, bool includeChar)
{
    std::size_t found = source.rfind(trimChar);
    if (found == std::string_view::npos)
    {
        WarnMissingChar(source, trimChar);
        return std::string(source);
    }
    // "a.b.c" with '.' is found at 3 and gives "a.b.", or "a.b" with includeChar.
    return std::string(source.substr(0, includeChar ? found : found + 1));
}

} // namespace Zemu::Extensions
