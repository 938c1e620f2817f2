#include "framework/ui/effects/GradientEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color32.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "support/EngineMatchers.h"
#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using Engine::Color;
using Engine::Color32;
using testing::ElementsAre;
using Zemu::UI::GradientEffect;

namespace
{

/// A white image of 200 x 100 units with a gradient from blue (Color2) to red (Color1).
class GradientEffectTest : public Support::UiFixture
{
protected:
    GradientEffectTest()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Gradient");
        object->ReplaceTransform<Engine::RectTransform>()->SetSizeDelta({200, 100});
        image = object->AddComponent<Engine::Image>();
        gradient = object->AddComponent<GradientEffect>();
        gradient->SetColor1(Color::Red());
        gradient->SetColor2(Color::Blue());
    }
    /// The vertex colours of the rebuilt mesh: lower left, upper left, upper right, lower right.
    std::vector<Color32> Corners()
    {
        image->Rebuild();
        std::vector<Color32> colours;
        for (const Engine::UIVertex& vertex : image->Mesh().Vertices())
            colours.push_back(vertex.color);
        return colours;
    }

    Engine::Image* image = nullptr;
    GradientEffect* gradient = nullptr;
};

TEST_F(GradientEffectTest, RunsFromColor2AtTheBottomToColor1AtTheTopAtAngleZero)
{
    Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
    EXPECT_THAT(Corners(), ElementsAre(blue, red, red, blue));
    image->SetColor(Color(1, 1, 1, 0.5f));
    EXPECT_THAT(Corners(), ElementsAre(Color32(0, 0, 255, 128), Color32(255, 0, 0, 128),
                                       Color32(255, 0, 0, 128), Color32(0, 0, 255, 128)));
}

TEST_F(GradientEffectTest, RunsFromColor2AtTheLeftToColor1AtTheRightAtNinetyDegrees)
{
    gradient->SetAngle(90);
    Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255);
    EXPECT_THAT(Corners(), ElementsAre(blue, blue, red, red));
}

TEST_F(GradientEffectTest, RunsAcrossTheDiagonalAtFortyFiveDegrees)
{
    // The lower-left and upper-right corners lie beyond the ends; the other two halfway.
    gradient->SetAngle(45);
    Color32 red(255, 0, 0, 255), blue(0, 0, 255, 255), half(Color(0.5f, 0, 0.5f, 1));
    EXPECT_THAT(Corners(), ElementsAre(blue, half, red, half));
}

} // namespace
