/*
 * Checks the string helpers that cut text by character, by count or by a given affix, extract a
 * part between two markers, and search with a comparison rule. They return new text and mostly
 * leave unsuitable input unchanged. Only a cut at a missing character is expected to warn, so the
 * tests of that family capture the log. Other tests show that counts and case folding work on
 * characters and not on bytes.
 */
#include "framework/core/extensions/StringExtensions.h"

#include "engine/diagnostics/LogCapture.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Zemu::Extensions;
using Engine::LogCapture;
using Engine::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

struct UntilCase
{
    // Picks the function: from the start the cut is at the first match, from the end at the last.
    // "a:b:c" thus becomes ":b:c" or "a:b:".
    bool fromStart;
    std::string source;
    char trimChar;
    // When true, the character found is removed as well, which can leave an empty string.
    bool includeChar;
    std::string result;
};

class StringExtensionsUntil : public ::testing::TestWithParam<UntilCase>
{
};

TEST_P(StringExtensionsUntil, CutsAtTheFirstOrLastCharacter)
{
    const UntilCase& c = GetParam();
    LogCapture capture;
    std::string result = c.fromStart ? StringExtensions::TrimStartUntil(c.source, c.trimChar, c.includeChar)
                                     : StringExtensions::TrimEndUntil(c.source, c.trimChar, c.includeChar);
    EXPECT_EQ(result, c.result);
    // A successful cut must be silent, since the warning is kept for a missing character.
    EXPECT_THAT(capture.Messages(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringExtensionsUntil,
    ::testing::Values(UntilCase{true, "a:b", ':', false, ":b"}, UntilCase{true, "a:b", ':', true, "b"},
                      UntilCase{true, "ab:", ':', true, ""}, UntilCase{true, "a:b:c", ':', false, ":b:c"},
                      UntilCase{false, "a:b", ':', false, "a:"}, UntilCase{false, "a:b", ':', true, "a"},
                      UntilCase{false, ":ab", ':', true, ""}, UntilCase{false, "a:b:c", ':', false, "a:b:"}),
    [](const auto& row)
    {
        // GoogleTest needs a different name for each row, so all the inputs go into it.
        return Support::CaseName(row.param.fromStart ? "fromStart" : "fromEnd", row.param.source,
                                 std::string(1, row.param.trimChar),
                                 row.param.includeChar ? "including" : "excluding");
    });

TEST(StringExtensions, TrimUntilAMissingCharacterWarnsAndKeepsTheText)
{
    LogCapture capture;
    EXPECT_EQ(StringExtensions::TrimStartUntil("abc", ':'), "abc");
    // Empty text can't contain the character either, so it warns like any other miss.
    EXPECT_EQ(StringExtensions::TrimEndUntil("", ':', true), "");
    EXPECT_THAT(
        capture.Messages(LogLevel::Warning),
        ElementsAre("[StringExtensions]: 'abc' does not contain the char ':.\nCouldn't trim the string.",
                    "[StringExtensions]: '' does not contain the char ':.\nCouldn't trim the string."));
}

TEST(StringExtensions, TrimsByCharacterCount)
{
    // A count beyond the length empties the text, and zero or a negative count leaves it alone.
    EXPECT_EQ(StringExtensions::TrimStart("abc", 5), "");
    EXPECT_EQ(StringExtensions::TrimStart("abc", 0), "abc");
    EXPECT_EQ(StringExtensions::TrimStart("abc", -2), "abc");
    EXPECT_EQ(StringExtensions::TrimStart("abc", 1), "bc");
    EXPECT_EQ(StringExtensions::TrimEnd("abc", 2), "a");
    EXPECT_EQ(StringExtensions::TrimEnd("abc", 3), "");
    EXPECT_EQ(StringExtensions::TrimEnd("", 1), "");
    // The first character takes two bytes in UTF-8 but counts as one. Cutting a single byte would
    // leave a broken sequence behind.
    EXPECT_EQ(StringExtensions::TrimStart("\xC3\xA4x", 1), "x");
    EXPECT_EQ(StringExtensions::TrimEnd("x\xC3\xA4", 1), "x");
}

TEST(StringExtensions, TrimsOneOccurrenceOfAText)
{
    // Only one occurrence goes, and only at the very end, so the earlier separator stays.
    EXPECT_EQ(StringExtensions::TrimEnd("a, b, , ", ", "), "a, b, ");
    EXPECT_EQ(StringExtensions::TrimStart("--a--", "-"), "-a--");
    EXPECT_EQ(StringExtensions::Trim("--a--", "-"), "-a-");
    EXPECT_EQ(StringExtensions::Trim("xax", "y"), "xax");
    EXPECT_EQ(StringExtensions::TrimEnd("abc", ""), "abc");
    EXPECT_EQ(StringExtensions::TrimStart("", "a"), "");
    // The text is both the start and the end here. Once it is removed from one side, nothing is
    // left to match on the other.
    EXPECT_EQ(StringExtensions::Trim("ab", "ab"), "");
}

TEST(StringExtensions, ExtractTakesTheTextBetweenStarterAndTerminator)
{
    EXPECT_EQ(StringExtensions::Extract("key=[value] rest", "[", "]"), "value");
    // A missing terminator takes everything after the starter, and a missing starter returns the
    // whole text. An empty terminator also means up to the end.
    EXPECT_EQ(StringExtensions::Extract("key=[value] rest", "[", "}"), "value] rest");
    EXPECT_EQ(StringExtensions::Extract("key=[value] rest", "(", ")"), "key=[value] rest");
    // The first terminator after the starter ends the part, so the second pair is ignored.
    EXPECT_EQ(StringExtensions::Extract("<a><b>", "<", ">"), "a");
    EXPECT_EQ(StringExtensions::Extract("id: 42", "id: ", ""), "42");
}

TEST(StringExtensions, ContainsFollowsTheComparisonRule)
{
    EXPECT_TRUE(StringExtensions::Contains("Hello World", "World", StringComparison::Ordinal));
    EXPECT_FALSE(StringExtensions::Contains("Hello World", "world", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Contains("Hello World", "wORLD", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(
        StringExtensions::Contains("Hello World", "lo w", StringComparison::InvariantCultureIgnoreCase));
    // An empty search text counts as not contained, unlike std::string::find, which finds it at
    // position 0.
    EXPECT_FALSE(StringExtensions::Contains("Hello", "", StringComparison::Ordinal));
    EXPECT_FALSE(StringExtensions::Contains("", "a", StringComparison::OrdinalIgnoreCase));
}

TEST(StringExtensions, IgnoringCaseFoldsEveryLetterNotOnlyLatinOnes)
{
    // In UTF-8 these two letters are C3 9C and C3 BC, so folding only ASCII letters would miss the
    // match. The ordinal rule must still tell them apart.
    EXPECT_TRUE(StringExtensions::Contains("Über alles", "über", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(StringExtensions::Contains("ΣΟΦΙΑ", "σοφ", StringComparison::InvariantCultureIgnoreCase));
    EXPECT_TRUE(StringExtensions::Contains("Ärger", "äRGER", StringComparison::CurrentCultureIgnoreCase));
    EXPECT_FALSE(StringExtensions::Contains("Über", "über", StringComparison::Ordinal));
}

} // namespace
