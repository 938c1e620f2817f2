/*
 * Feeds markup strings to RichText::Parse with a base colour and size and compares the returned
 * runs with runs built by hand. The small builder functions start from that same base look, so a
 * case spells out just what its tags change. StripTags is checked on a text that mixes known tags
 * with an unknown one. The printer at the top makes a failed comparison readable.
 */
#include "engine/rendering/RichText.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

namespace Engine
{
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// TextRun and not in the anonymous one below.
void PrintTo(const TextRun& run, std::ostream* os)
{
    *os << "TextRun(\"" << run.text << "\", ";
    PrintTo(run.color, os);
    *os << ", size " << run.size << (run.bold ? ", bold" : "") << (run.italic ? ", italic" : "");
    // Monospace and sprite are printed just when they are set, which keeps the output of plain
    // runs short.
    if (run.monospace > 0)
        *os << ", monospace " << run.monospace;
    if (run.sprite)
        *os << ", sprite \"" << run.sprite->set << "\" " << run.sprite->index << " \"" << run.sprite->name
            << '"' << (run.sprite->tint ? " tinted" : "");
    *os << ')';
}
} // namespace Engine

namespace
{

using namespace Engine;

const Color BASE = Color::White();
// The 80 at the end of #00FF0080 is hexadecimal for 128, so the alpha is 128 / 255.
const Color GREEN_HALF(0, 1, 0, 128 / 255.0f);

// The defaults must stay equal to the base colour and size the test hands to Parse, or plain
// pieces would no longer match.
TextRun Piece(std::string text, Color color = BASE, float size = 20, bool bold = false, bool italic = false)
{
    TextRun run;
    run.text = std::move(text);
    run.color = color;
    run.size = size;
    run.bold = bold;
    run.italic = italic;
    return run;
}

TextRun Monospaced(std::string text, float width)
{
    TextRun run = Piece(std::move(text));
    run.monospace = width;
    return run;
}

TextRun SpriteRun(std::string set, int index, std::string name = {}, bool tint = false)
{
    // A sprite stands in a run of its own with empty text and the look that holds around it.
    TextRun run = Piece("");
    run.sprite = InlineSprite{std::move(set), index, std::move(name), tint};
    return run;
}

TEST(RichText, ParsesTheTagsIntoRunsOfOneLook)
{
    struct Case
    {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Tags need not nest: in "<i>x<b>y</i>z</b>" the closing i leaves bold on for z. Sizes do
    // nest, so closing 10 returns to 30. Neighbours of the same look join into "aa", but two equal
    // sprites stay two runs. A tag that is unknown or has a bad value stays in the text as
    // written.
    const Case cases[] = {
        {"plain", {Piece("plain")}},
        {"", {}},
        {"a<b>b</b>c", {Piece("a"), Piece("b", BASE, 20, true), Piece("c")}},
        {"<i>x<b>y</i>z</b>",
         {Piece("x", BASE, 20, false, true), Piece("y", BASE, 20, true, true), Piece("z", BASE, 20, true)}},
        {"<color=#00FF0080>g</color>w", {Piece("g", GREEN_HALF), Piece("w")}},
        {"<color=#FF0000>r</color>", {Piece("r", Color::Red())}},
        {"<size=30>big<size=10>small</size>big</size>",
         {Piece("big", BASE, 30), Piece("small", BASE, 10), Piece("big", BASE, 30)}},
        {"<size=12.5>s", {Piece("s", BASE, 12.5f)}},
        {"a<b></b>a", {Piece("aa")}},
        {"</b></color>x", {Piece("x")}},
        {"2 < 3 > 1", {Piece("2 < 3 > 1")}},
        {"<u>x</u>", {Piece("<u>x</u>")}},
        {"<color=red>x", {Piece("<color=red>x")}},
        {"<color=#GG0000>x", {Piece("<color=#GG0000>x")}},
        {"<size=-4>x<size=big>", {Piece("<size=-4>x<size=big>")}},
        {"open <b", {Piece("open <b")}},
        {"line\n<b>two</b>", {Piece("line\n"), Piece("two", BASE, 20, true)}},
        {"<mspace=12>ab</mspace>c", {Monospaced("ab", 12), Piece("c")}},
        {"x<sprite=\"jewels\" index=2 tint=1>y", {Piece("x"), SpriteRun("jewels", 2, {}, true), Piece("y")}},
        {"<sprite=3><sprite=3>", {SpriteRun({}, 3), SpriteRun({}, 3)}},
        {"<sprite name=\"gem\">", {SpriteRun({}, -1, "gem")}},
        {"<sprite=\"jewels\">", {SpriteRun("jewels", 0)}},
        {"<sprite index=x>", {Piece("<sprite index=x>")}},
        {"<sprite=\"open>", {Piece("<sprite=\"open>")}},
        {"<sprite=1 tint=2>", {Piece("<sprite=1 tint=2>")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, BASE, 20), c.runs) << c.text;
}

TEST(RichText, StripsTheMarkupAndKeepsWhatIsNoTag)
{
    EXPECT_EQ(RichText::StripTags("<b>Level</b> <color=#FFFFFFFF>1</color> <x>"), "Level 1 <x>");
}

} // namespace
