/*
 * Lays out short texts in rectangles and checks the resulting lines, characters and quads.
 * Expected positions are mostly derived from sizes that TextLayout::Measure returns for the same
 * font, so few of them depend on the exact shape of the glyphs. The cases cover wrapping,
 * alignment, overflow, automatic sizing, line spacing and inline sprites. The last test reads the
 * language files and asks the default fonts for a glyph for each character used there.
 */
#include "engine/rendering/TextLayout.h"

#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/rendering/Font.h"
#include "engine/rendering/GlyphCache.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/TextSpriteAsset.h"
#include "engine/text/Json.h"
#include "engine/text/Utf8.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace
{

using namespace Engine;

TextLayoutSettings Settings(float size = 20)
{
    TextLayoutSettings settings;
    settings.fontSize = size;
    return settings;
}

/// The characters of each line, by their index in the text.
std::vector<std::vector<int>> LinesOf(const TextLayout& layout)
{
    std::vector<std::vector<int>> lines;
    for (const TextLayout::Line& line : layout.Lines())
    {
        lines.emplace_back();
        // A line is a half-open range into Characters(), while the index of a character points
        // into the text. The two differ once a blank has been dropped.
        for (int i = line.first; i < line.end; ++i)
            lines.back().push_back(layout.Characters()[static_cast<std::size_t>(i)].index);
    }
    return lines;
}

// Measured without an area, so the result is the width of the text when nothing forces it to wrap.
float Width(std::string_view text, float size = 20)
{
    return TextLayout::Measure(text, Settings(size)).x;
}

TEST(TextLayout, WrapsAtBlanksAndBreaksWordsTooLongForALine)
{
    float pair = Width("aaa bbb");
    // One unit more than "aaa bbb" leaves no room for the third word. The blank at index 7 is in
    // neither line.
    TextLayout layout = TextLayout::Build("aaa bbb ccc", Settings(), Rect(0, 0, pair + 1, 200));
    // The blank that ends a line is dropped from it.
    EXPECT_EQ(LinesOf(layout), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5, 6}, {8, 9, 10}}));
    EXPECT_NEAR(layout.Size().x, pair, 0.5f);

    // There is no blank to break at, so the word itself is split after the third letter, the last
    // one that fits.
    TextLayout narrow = TextLayout::Build("abcdef", Settings(), Rect(0, 0, Width("abc") + 0.5f, 200));
    EXPECT_EQ(LinesOf(narrow), (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4, 5}}));

    TextLayoutSettings unwrapped = Settings();
    unwrapped.wordWrapping = false;
    // Without wrapping even a width of 10 gives a single line, and the layout reports that it is
    // too wide.
    TextLayout one = TextLayout::Build("aaa bbb ccc", unwrapped, Rect(0, 0, 10, 200));
    EXPECT_EQ(one.Lines().size(), 1u);
    EXPECT_TRUE(one.Overflows());

    // Each line break opens a new line, also the last one: "a", an empty line, "b" and another
    // empty line. An empty text has no lines at all.
    TextLayout breaks = TextLayout::Build("a\n\nb\n", Settings(), Rect(0, 0, 100, 200));
    EXPECT_EQ(breaks.Lines().size(), 4u);
    EXPECT_TRUE(TextLayout::Build("", Settings(), Rect(0, 0, 100, 100)).Lines().empty());
}

TEST(TextLayout, AlignsEachLineAndTheBlockInTheArea)
{
    struct Case
    {
        TextAlignment alignment;
        float left;
        float top;
    };
    // Y grows upwards, so the top of this area is 20 + 100 = 120 and its middle 70; the right edge
    // is 210 and the centre 110. A line's top is its upper edge, which is why the bottom alignment
    // expects 20 plus the height of the text.
    Rect area(10, 20, 200, 100);
    TextLayout topLeft = TextLayout::Build("Hi", Settings(), area);
    Vector2 size = topLeft.Size();
    for (const Case& c :
         {Case{TextAlignment::TopLeft, 10, 120}, Case{TextAlignment::Top, 110 - size.x / 2, 120},
          Case{TextAlignment::Right, 210 - size.x, 70 + size.y / 2},
          Case{TextAlignment::BottomLeft, 10, 20 + size.y},
          Case{TextAlignment::Center, 110 - size.x / 2, 70 + size.y / 2}})
    {
        TextLayoutSettings settings = Settings();
        settings.alignment = c.alignment;
        TextLayout layout = TextLayout::Build("Hi", settings, area);
        ASSERT_FALSE(layout.Lines().empty());
        EXPECT_NEAR(layout.Characters().front().x, c.left, 1) << EnumInfo::ToString(c.alignment);
        EXPECT_NEAR(layout.Lines().front().top, c.top, 1) << EnumInfo::ToString(c.alignment);
    }
}

TEST(TextLayout, CutsWhatDoesNotFitAsItsOverflowModeSays)
{
    float line = TextLayout::Measure("x", Settings()).y;
    // Wide enough for "one two" and one and a half lines high. The whole text wraps into four
    // lines, "one two", "three", "four" and "five", of which one fits completely.
    Rect area(0, 0, Width("one two") + 1, line * 1.5f);
    struct Case
    {
        TextOverflowMode mode;
        std::size_t lines;
        bool ellipsis;
    };
    for (const Case& c :
         {Case{TextOverflowMode::Overflow, 4, false}, Case{TextOverflowMode::Truncate, 1, false},
          Case{TextOverflowMode::Ellipsis, 1, true}, Case{TextOverflowMode::Masking, 4, false}})
    {
        TextLayoutSettings settings = Settings();
        settings.overflow = c.mode;
        TextLayout layout = TextLayout::Build("one two three four five", settings, area);
        EXPECT_EQ(layout.Lines().size(), c.lines) << EnumInfo::ToString(c.mode);
        EXPECT_TRUE(layout.Overflows());
        // Asks whether no quad reaches below the area, with a little room for rounding. Masking
        // keeps all four lines but must still cut their quads at the edge, so Overflow is the one
        // mode where this is false.
        bool inside =
            std::all_of(layout.Quads().begin(), layout.Quads().end(),
                        [&](const TextQuad& quad) { return quad.rect.YMin() >= area.YMin() - 0.01f; });
        EXPECT_EQ(inside, c.mode != TextOverflowMode::Overflow) << EnumInfo::ToString(c.mode);
        // The ellipsis is drawn after the last character shown but is no character of the text.
        if (c.lines != 1)
            continue;
        // Without an ellipsis the last quad is the glyph of the last character and begins near
        // that character's own x. With one, the last quad begins about where the advance of that
        // character ends.
        const TextLayout::Character& last = layout.Characters().back();
        bool afterLast = layout.Quads().back().rect.x >= last.x + last.advance - 1;
        EXPECT_EQ(afterLast, c.ellipsis) << EnumInfo::ToString(c.mode);
    }
}

TEST(TextLayout, AutoSizingPicksTheLargestSizeThatFits)
{
    Vector2 at30 = TextLayout::Measure("Level 12", Settings(30));
    TextLayoutSettings settings = Settings(20);
    settings.autoSize = true;
    settings.fontSizeMin = 10;
    settings.fontSizeMax = 60;
    // The area is what the text needs at size 30 plus half a unit, so 30 fits and the search has
    // to stop before 31.
    TextLayout layout = TextLayout::Build("Level 12", settings, Rect(0, 0, at30.x + 0.5f, at30.y + 0.5f));
    EXPECT_GE(layout.FontSize(), 30);
    EXPECT_LT(layout.FontSize(), 31);
    EXPECT_FALSE(layout.Overflows());
    // The minimum wins over the area: 40 is used although the text needs more room than there is.
    settings.fontSizeMin = 40;
    EXPECT_EQ(TextLayout::Build("Level 12", settings, Rect(0, 0, at30.x, at30.y)).FontSize(), 40);
}

TEST(TextLayout, LineSpacingAddsHundredthsOfTheFontSize)
{
    TextLayoutSettings settings = Settings(20);
    float plain = TextLayout::Measure("a\nb", settings).y;
    // 50 hundredths of a font size of 20 are 10 units, added once for the one gap between two
    // lines.
    settings.lineSpacing = 50;
    EXPECT_NEAR(TextLayout::Measure("a\nb", settings).y, plain + 10, 0.5f);
}

TEST(TextLayout, MonospaceAndInlineSpritesTakeTheirPlaceInTheLine)
{
    // Each character inside the tag advances by 15 whatever its glyph, so the second starts at 15
    // and the one behind the tag at 3 * 15 = 45.
    TextLayout spaced = TextLayout::Build("<mspace=15>iWi</mspace>i", Settings(), Rect(0, 0, 500, 100));
    ASSERT_EQ(spaced.Characters().size(), 4u);
    EXPECT_NEAR(spaced.Characters()[1].x, 15, 0.01f);
    EXPECT_NEAR(spaced.Characters()[3].x, 45, 0.01f);

    auto texture = std::make_unique<Texture>("Gems", 64, 32);
    // The sheet takes over the texture. It is declared before the asset that gets its address and
    // so is destroyed after it.
    Sprite sheet("Gems", std::move(texture), {0.5f, 0.5f}, 100);
    TextSpriteAsset gems("gems", &sheet, {{"red", Rect(0, 0, 32, 32)}, {"blue", Rect(32, 0, 32, 32)}});
    TextLayoutSettings settings = Settings();
    settings.spriteAsset = &gems;
    settings.color = Color::Red();
    TextLayout layout = TextLayout::Build("a<sprite=\"gems\" index=1>b<sprite name=\"red\" tint=1>", settings,
                                          Rect(0, 0, 500, 100));
    // Letters are drawn from another texture, so comparing the texture picks out the sprites.
    std::vector<const TextQuad*> sprites;
    for (const TextQuad& quad : layout.Quads())
        if (quad.texture == sheet.GetTexture())
            sprites.push_back(&quad);
    ASSERT_EQ(sprites.size(), 2u);
    // Index 1 is the blue half, which starts at pixel 32 of 64, so its u is 0.5.
    EXPECT_THAT(sprites[0]->uv.Min(), IsNear(Vector2(0.5f, 0)));
    // The text is red, but a sprite takes that colour just when its tag says tint=1; otherwise it
    // stays white.
    EXPECT_EQ(sprites[0]->color, Color::White());
    EXPECT_EQ(sprites[1]->color, Color::Red());
    EXPECT_NEAR(sprites[0]->rect.width, sprites[0]->rect.height, 0.01f);
    // Each sprite counts as one character.
    EXPECT_EQ(layout.Characters().size(), 4u);
    // Character 2 is the b behind the first sprite and has to start after the sprite's full width.
    EXPECT_GT(layout.Characters()[2].x, layout.Characters()[1].x + sprites[0]->rect.width - 0.5f);
}

TEST(TextLayout, DrawsEveryCharacterOfTheShippedLanguagesAndTheInfinitySign)
{
    // These two are put in by hand, so they are checked whatever the language files contain.
    std::set<char32_t> codepoints{U'\u221E', U'\u2026'};
    for (const auto& file :
         std::filesystem::directory_iterator(AssetFolders::StreamingAssets() + "/ZemuLoca"))
    {
        Result<std::string> text = FileSystem::ReadAllText(file.path().string());
        ASSERT_TRUE(text.Ok()) << file.path();
        Result<Json> document = JsonText::Parse(*text);
        ASSERT_TRUE(document.Ok()) << file.path();
        if (!document->is_object())
            continue;
        // Looks at the string values on the top level of a document; keys and nested values are
        // not collected.
        for (const auto& [key, value] : document->items())
        {
            if (!value.is_string())
                continue;
            for (char32_t codepoint : Utf8::Decode(value.get<std::string>()))
                codepoints.insert(codepoint);
        }
    }
    for (FontStyle style : {FontStyle::Regular, FontStyle::Bold, FontStyle::Italic})
        for (char32_t codepoint : codepoints)
        {
            // Control characters such as line breaks, and the blank itself, need no glyph.
            if (codepoint <= U' ')
                continue;
            EXPECT_TRUE(Font::Default(style)->HasGlyph(codepoint))
                << "U+" << std::hex << static_cast<unsigned>(codepoint) << " in "
                << EnumInfo::ToString(style);
        }
    // If the folder held no texts, the loop above would pass with just the two signs put in by
    // hand. This makes sure that real texts were read.
    EXPECT_GT(codepoints.size(), 60u);
}

} // namespace
