/*
 * Measures parsed runs without drawing them and compares the boxes with each other rather than
 * with fixed numbers, since the exact size depends on the font.
 */
#include "engine/rendering/TextRenderer.h"

#include "engine/rendering/RichText.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;

Vector2 MeasureRich(const char* text, float size = 20)
{
    return TextRenderer::Measure(RichText::Parse(text, Color::White(), size));
}

TEST(TextRenderer, MeasuresTheBoxOfItsLines)
{
    Vector2 word = MeasureRich("Level");
    EXPECT_GT(word.x, 30);
    EXPECT_GT(word.y, 18);
    EXPECT_THAT(MeasureRich(""), IsNear(Vector2::Zero()));
    EXPECT_GT(MeasureRich("Level 10").x, word.x);
    EXPECT_GT(MeasureRich("<b>Level</b>").x, word.x);
    EXPECT_THAT(MeasureRich("<color=#FF0000FF>Level</color>"), IsNear(word));
    EXPECT_THAT(MeasureRich("Level", 40), IsNear(word * 2, 3));
    EXPECT_THAT(MeasureRich("<size=40>Level</size>"), IsNear(MeasureRich("Level", 40)));

    Vector2 lines = MeasureRich("Level\nLv");
    EXPECT_FLOAT_EQ(lines.x, word.x);
    EXPECT_FLOAT_EQ(lines.y, 2 * word.y);
    // A line break at the end opens a second line of full height.
    EXPECT_FLOAT_EQ(MeasureRich("Level\n").y, 2 * word.y);
    // An empty line takes its height from the break that opens it, here size 40.
    EXPECT_FLOAT_EQ(MeasureRich("Lv<size=40>\n</size>").y, word.y + MeasureRich("L", 40).y);
}

TEST(TextRenderer, ReadsUtf8AndShowsMarkupOfPlainTextAsText)
{
    EXPECT_GT(MeasureRich("\xE2\x88\x9E").x, 5);
    TextRun markup;
    markup.text = "<b>x</b>";
    EXPECT_GT(TextRenderer::Measure({markup}).x, MeasureRich("<b>x</b>", 36).x);
    // The literal is split because a hexadecimal escape would otherwise take in the b as another
    // digit. The invalid byte must still take up width.
    EXPECT_GT(MeasureRich("a\xFF"
                          "b")
                  .x,
              MeasureRich("ab").x);
}

} // namespace
