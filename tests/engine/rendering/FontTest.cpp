/*
 * Measures text with the built-in regular and bold faces and checks that the replacement character
 * is drawn as a tick, both in the font's metrics and in the glyph cache.
 */
#include "engine/rendering/Font.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/GlyphCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using ::testing::HasSubstr;

TEST(Font, MeasuresWithTheDefaultFaces)
{
    Font* regular = Font::Default();
    Font* bold = Font::Default(FontStyle::Bold);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(regular, bold);
    EXPECT_TRUE(regular->IsUsable());
    EXPECT_GT(regular->LineSkip(40), regular->LineSkip(20));
    EXPECT_GT(regular->Ascent(20), 10);
    EXPECT_GT(bold->Advance(20, U'W'), regular->Advance(20, U'i'));
    // Asking again returns the same object, so fonts can be compared by pointer.
    EXPECT_EQ(Font::Default(), regular);
    // Created before the junk font, so that it catches the error logged when the face fails to
    // open.
    LogCapture log;
    EXPECT_FALSE(Font("junk", ToBytes("no face")).IsUsable());
    EXPECT_THAT(log.Messages(LogLevel::Error), ::testing::ElementsAre(HasSubstr("The font can't be opened")));
}

TEST(Font, DrawsTheReplacementCharacterAsATick)
{
    Font* regular = Font::Default();
    ASSERT_NE(regular, nullptr);
    // The substitution relies on the face having a tick, so the test stops here if it doesn't.
    ASSERT_TRUE(regular->HasGlyph(U'\u2713'));
    EXPECT_EQ(regular->DrawnCodepoint(U'\uFFFD'), U'\u2713');
    EXPECT_EQ(regular->DrawnCodepoint(U'A'), U'A');
    EXPECT_EQ(regular->Advance(20, U'\uFFFD'), regular->Advance(20, U'\u2713'));
    const GlyphCache::Glyph* mark = GlyphCache::Find(*regular, 20, U'\uFFFD');
    const GlyphCache::Glyph* tick = GlyphCache::Find(*regular, 20, U'\u2713');
    // Stops before the pointers are used below if either glyph or its page is missing.
    ASSERT_TRUE(mark && tick && mark->page && tick->page);
    EXPECT_EQ(mark->pixels.width, tick->pixels.width);
    EXPECT_EQ(mark->pixels.height, tick->pixels.height);
}

} // namespace
