#pragma once

#include "framework/core/extensions/StringComparison.h"

#include <string>
#include <string_view>

namespace Zemu::Extensions
{

/// Searching, cutting and trimming texts. Texts are UTF-8; character counts count code points, and case is
/// folded for ASCII letters only. A culture comparison compares like an ordinal one.
struct StringExtensions
{
    // Searching and cutting
    /// False when either text is empty; otherwise whether toCheck occurs in source under comp.
    static bool Contains(std::string_view source, std::string_view toCheck, StringComparison comp);
    /// The text after the first starter, cut before the first terminator that follows it (an empty
    /// terminator cuts nothing); source unchanged when starter does not occur.
    static std::string Extract(std::string_view source, std::string_view starter,
                               std::string_view terminator);

    // Trimming a text
    /// Removes value once from the start when source starts with it; unchanged when either text is empty.
    static std::string TrimStart(std::string_view source, std::string_view value);
    /// Removes value once from the end when source ends with it; unchanged when either text is empty.
    static std::string TrimEnd(std::string_view source, std::string_view value);
    /// TrimEnd(TrimStart(source, value), value).
    static std::string Trim(std::string_view source, std::string_view value);

    // Trimming a number of characters
    /// Removes charAmount characters from the start (all of them when it reaches the length); unchanged for
    /// charAmount <= 0.
    static std::string TrimStart(std::string_view source, int charAmount);
    /// Removes charAmount characters from the end (all of them when it reaches the length); unchanged for
    /// charAmount <= 0.
    static std::string TrimEnd(std::string_view source, int charAmount);
    /// A single character would silently count as a number of characters: write a one-character text.
    static std::string TrimStart(std::string_view source, char value) = delete;
    static std::string TrimEnd(std::string_view source, char value) = delete;

    // Trimming up to a character
    /// The text from the first trimChar on (from the character after it with includeChar). When trimChar
    /// does not occur, a warning is logged and source returned.
    static std::string TrimStartUntil(std::string_view source, char trimChar, bool includeChar = false);
    /// The text up to and including the last trimChar (excluding it with includeChar). When trimChar does
    /// not occur, a warning is logged and source returned.
    static std::string TrimEndUntil(std::string_view source, char trimChar, bool includeChar = false);
};

} // namespace Zemu::Extensions
