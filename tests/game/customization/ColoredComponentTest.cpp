/*
 * Checks how a coloured component paints the scheme's colour for its type onto labels, images and
 * renderers. Each test starts a manager on the packed catalog, except the one about its absence,
 * adds one component over four targets and compares their colours after scheme changes, enabling
 * or passing time. The targets are kept in the fixture's fields, so a second call to the helper
 * would redirect the checks to the new set.
 */
#include "game/customization/ColoredComponent.h"

#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "game/customization/ColorSchemeAnimator.h"

#include "game/customization/CustomizationFixture.h"
#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

/// A coloured component over a label, an image, a sprite and a line, each with an alpha of its own.
class ColoredComponentTest : public Support::CustomizationFixture
{
protected:
    // Builds the whole hierarchy inactive and activates it last, because the component paints when
    // it is enabled and needs its type and targets set by then. The null entry among the texts
    // checks that an empty slot is skipped.
    ColoredComponent* AddColored(ColorElementType type)
    {
        SceneObject* object = SceneObject::Create("Colored");
        object->SetActive(false);
        label = object->AddComponent<RichTextLabel>();
        label->SetColor({1, 1, 1, 0.25f});
        image = SceneObject::Create("Image", object)->AddComponent<Image>();
        image->SetColor({1, 1, 1, 0.5f});
        sprite = SceneObject::Create("Sprite", object)->AddComponent<SpriteRenderer>();
        sprite->SetColor({1, 1, 1, 0.75f});
        line = SceneObject::Create("Line", object)->AddComponent<LineRenderer>();
        // The line begins with an alpha of 0.1, which painting is expected to replace by 1, unlike
        // the alphas of the other targets.
        line->SetColorGradient(Gradient({{Color::Red(), 0}}, {{0.1f, 0}}));
        auto* colored = object->AddComponent<ColoredComponent>();
        StoredFields::SetField(colored, "_type", type);
        StoredFields::SetField(colored, "_texts", std::vector<Ref<RichTextLabel>>{label, nullptr});
        StoredFields::SetField(colored, "_images", std::vector<Ref<Image>>{image});
        StoredFields::SetField(colored, "_renderers", std::vector<Ref<Renderer>>{sprite, line});
        object->SetActive(true);
        return colored;
    }
    // Only red, green and blue come from the given color; its alpha is not compared. For Color()
    // the label is thus expected to be black at alpha 0.25.
    void ExpectPainted(const Color& color)
    {
        EXPECT_EQ(label->GetColor(), Color(color.r, color.g, color.b, 0.25f));
        EXPECT_EQ(image->GetColor(), Color(color.r, color.g, color.b, 0.5f));
        EXPECT_EQ(sprite->GetColor(), Color(color.r, color.g, color.b, 0.75f));
        EXPECT_EQ(line->StartColor(), Color(color.r, color.g, color.b, 1));
        EXPECT_EQ(line->EndColor(), Color(color.r, color.g, color.b, 1));
    }

    RichTextLabel* label = nullptr;
    Image* image = nullptr;
    SpriteRenderer* sprite = nullptr;
    LineRenderer* line = nullptr;
};

TEST_F(ColoredComponentTest, PaintsWhenEnabledAndOnEverySchemeChangeKeepingEachAlpha)
{
    CustomizationManager* manager = StartManager();
    ColoredComponent* colored = AddColored(ColorElementType::UI_MainElement);
    ExpectPainted(CLASSIC_MAIN);
    manager->EquipItem(SchemeOf("ocean"), true);
    ExpectPainted(OCEAN_MAIN);

    // While disabled the component misses the return to classic and keeps ocean's colour; enabling
    // it must fetch the current colour without another scheme change.
    colored->SetEnabled(false);
    manager->EquipCurrentlySavedColorScheme();
    ExpectPainted(OCEAN_MAIN);
    colored->SetEnabled(true);
    ExpectPainted(CLASSIC_MAIN);
}

TEST_F(ColoredComponentTest, ATypeTheSchemeLacksShowsTransparentBlack)
{
    // The classic scheme defines only the main element and the grid, so it has nothing for Pipe.
    StartManager();
    AddColored(ColorElementType::Pipe);
    ExpectPainted(Color());
}

TEST_F(ColoredComponentTest, AnAnimatedTypeCopiesItsAnimatorEveryFrame)
{
    CustomizationManager* manager = StartManager();
    AddColored(ColorElementType::Grid);
    ExpectPainted(CLASSIC_GRID);
    manager->EquipItem(SchemeOf("sunset"), true);
    // The waits add up, so the samples are taken 0.5, 1.5 and 4 seconds after the equip.
    for (double seconds : {0.5, 1.0, 2.5})
    {
        GameSeconds(seconds);
        ExpectPainted(ColorSchemeAnimator::GetColor(ColorElementType::Grid));
    }
    // Guards against both sides of the comparison standing still at the first colour, which would
    // satisfy the loop as well.
    EXPECT_NE(sprite->GetColor(), Color(GRID_0.r, GRID_0.g, GRID_0.b, 0.75f));
}

TEST_F(ColoredComponentTest, SeveralColoursWithoutADurationTakeTheFirst)
{
    // This scheme lists green, then blue, but gives no interpolation duration. Being first in the
    // new catalog it is the default, so starting the manager equips it.
    Scheme("still", 0, R"("_grid": {"_mode": 1, "_items": [[0, 1, 0, 1], [0, 0, 1, 1]]})");
    Catalog({"still", "sunset"}, {"pearl"});
    StartManager();
    AddColored(ColorElementType::Grid);
    Frames(2);
    ExpectPainted(GRID_1);
}

TEST_F(ColoredComponentTest, WithoutAManagerItWaitsUnpainted)
{
    AddColored(ColorElementType::UI_MainElement);
    Frames(1);
    EXPECT_EQ(image->GetColor(), Color(1, 1, 1, 0.5f));
}

} // namespace
