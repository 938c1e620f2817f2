/*
 * Draws rich and plain text labels into the fixture's small headless frame and judges them by
 * counting pixels rather than comparing images. Ink counts what differs from the background,
 * Tinted what is mostly one channel, so the limits are loose and leave room for the shapes of the
 * glyphs. Pixels and rebuild counts describe the last drawn frame, so a change to a label shows in
 * them after the next DrawFrame.
 */
#include "engine/ui/RichTextLabel.h"

#include "engine/rendering/RenderingTypes.h"
#include "engine/rendering/TextSpriteAsset.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PlainTextLabel.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

class RichTextLabelTest : public Support::UiFixture
{
protected:
    void SetUp() override { RegisterRenderingTypes(); }

    /// Counts the pixels of (x, y, width, height) whose colour is mostly channel (0 red, 1 green, 2 blue).
    int Tinted(int x, int y, int width, int height, int channel) const
    {
        int count = 0;
        for (int row = y; row < y + height; ++row)
            for (int column = x; column < x + width; ++column)
            {
                // The two other channels are found modulo 3: for channel 2 they are 0 and 1. White
                // text fails the "below 90" tests and the dark background fails "above 150", so
                // neither is counted.
                Color32 pixel = Pixel(column, row);
                count +=
                    pixel[channel] > 150 && pixel[(channel + 1) % 3] < 90 && pixel[(channel + 2) % 3] < 90;
            }
        return count;
    }
};

TEST_F(RichTextLabelTest, DrawsItsInkInsideItsRectangle)
{
    auto* label = Add<RichTextLabel>("Label", 20, 30, 120, 40);
    label->SetText("<color=#00FF00FF>Hi</color> there");
    label->SetFontSize(24);
    DrawFrame();
    EXPECT_GT(Tinted(20, 30, 120, 40, 1), 20);
    EXPECT_GT(Ink(20, 30, 120, 40), 100);
    // Four strips surround the label, which covers x 20 to 139 and y 30 to 69: below, above, left
    // and right. Counts can't be negative, so a sum of 0 means that each strip is empty.
    EXPECT_EQ(Ink(0, 0, WIDTH, 30) + Ink(0, 70, WIDTH, 50) + Ink(0, 30, 20, 40) + Ink(140, 30, 60, 40), 0);

    label->SetAlignment(TextAlignment::BottomRight);
    DrawFrame();
    // The origin is bottom-left, so y 30 to 49 is the lower half of the label. The text must have
    // left the left edge and reached the lower right.
    EXPECT_EQ(Ink(20, 30, 15, 40), 0);
    EXPECT_GT(Ink(90, 30, 50, 20), 20);
}

TEST_F(RichTextLabelTest, ShowsBoldSizesAndInlineSpritesFromNamedSets)
{
    auto* plain = Add<RichTextLabel>("Plain", 0, 60, 200, 60);
    plain->SetText("Jewels");
    plain->SetFontSize(20);
    auto* bold = Add<RichTextLabel>("Bold", 0, 0, 200, 60);
    bold->SetText("<b>Jewels</b>");
    bold->SetFontSize(20);
    DrawFrame();
    // Integer arithmetic from left to right: 100 plain pixels ask for more than 120 bold ones.
    // Dividing 6 by 5 first would give 1 and lose the margin.
    EXPECT_GT(Ink(0, 0, 200, 60), Ink(0, 60, 200, 60) * 6 / 5);

    bold->SetText("<size=40>J</size>");
    plain->SetText("J");
    DrawFrame();
    // Twice the font size covers about four times the area; asking for three times leaves room for
    // rounding at the edges.
    EXPECT_GT(Ink(0, 0, 200, 60), Ink(0, 60, 200, 60) * 3);

    // The shipped set "jewels": one gem, drawn in the line, untinted.
    plain->SetText("<sprite=\"jewels\" index=0>");
    // Blue makes the tint visible: an untinted gem must show no mostly blue pixel, while tint=1
    // below gives it the label's colour.
    plain->SetColor(Color::Blue());
    DrawFrame();
    ASSERT_NE(TextSpriteAsset::Find("jewels"), nullptr);
    EXPECT_GT(Ink(0, 60, 40, 60), 150);
    EXPECT_EQ(Tinted(0, 60, 40, 60, 2), 0);
    plain->SetText("<sprite=\"jewels\" index=0 tint=1>");
    DrawFrame();
    EXPECT_GT(Tinted(0, 60, 40, 60, 2), 100);
}

TEST_F(RichTextLabelTest, LaysOutAgainOnlyWhenSomethingChanges)
{
    auto* label = Add<RichTextLabel>("Label", 0, 0, 200, 60);
    label->SetText("Moves 3");
    DrawFrame();
    DrawFrame();
    // The count covers the latest frame and is no running total: the first frame built the label,
    // the second had nothing to do. Setting an equal text below must not mark it as changed
    // either.
    EXPECT_EQ(ui().GraphicRebuilds(), 0);
    label->SetText("Moves 3");
    DrawFrame();
    EXPECT_EQ(ui().GraphicRebuilds(), 0);
    label->SetText("Moves 2");
    DrawFrame();
    EXPECT_EQ(ui().GraphicRebuilds(), 1);

    // A new pixel scale draws the glyphs at their new size.
    float before = label->Layout().Size().y;
    // At scale 2 the label covers 400 x 120 pixels, so ink is sought in the whole frame. Its
    // layout size stays in canvas units and may move by no more than 1.
    canvas->SetScaleFactor(2);
    DrawFrame();
    EXPECT_EQ(ui().GraphicRebuilds(), 1);
    EXPECT_NEAR(label->Layout().Size().y, before, 1);
    EXPECT_GT(Ink(0, 0, 200, 120), 0);
}

TEST_F(RichTextLabelTest, PlainLabelsShowTheirMarkupAsText)
{
    auto* rich = Add<RichTextLabel>("Rich", 0, 60, 200, 60);
    rich->SetText("<b>x</b>");
    auto* plain = Add<PlainTextLabel>("Plain", 0, 0, 200, 60);
    plain->SetText("<b>x</b>");
    DrawFrame();
    // The plain label draws all eight characters of the markup, the rich one a single bold x.
    EXPECT_GT(Ink(0, 0, 200, 60), Ink(0, 60, 200, 60) * 3);
}

} // namespace
