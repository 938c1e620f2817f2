#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

TEST(Utf8, ReadsAndWritesCodePointsAndMendsWhatIsMalformed)
{
    EXPECT_EQ(Utf8::Decode("a\xC3\x9C\xE2\x88\x9E\xF0\x9F\x92\x8E"),
              (std::u32string{U'a', U'\u00DC', U'\u221E', U'\U0001F48E'}));
    EXPECT_EQ(Utf8::Encode(U"a\u00DC\u221E\U0001F48E"), "a\xC3\x9C\xE2\x88\x9E\xF0\x9F\x92\x8E");
    // A lone continuation byte, a cut sequence and a surrogate each stand as U+FFFD.
    EXPECT_EQ(Utf8::Decode("\x80x\xE2\x88"), (std::u32string{U'\uFFFD', U'x', U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(Utf8::Encode(std::u32string{char32_t(0xD800), char32_t(0x110000)}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

} // namespace
