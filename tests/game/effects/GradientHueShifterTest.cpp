/*
 * Checks that the component turns the hue of both gradient colours on the sprite's material by the
 * same step, starting again at 0 after a full turn. The colours are set before the component is
 * added, and one timed frame is run.
 */
#include "game/effects/GradientHueShifter.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/rendering/SpriteRenderer.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

float Hue(const Color& color)
{
    float hue = 0, saturation = 0, value = 0;
    Color::RGBToHSV(color, hue, saturation, value);
    return hue;
}

class GradientHueShifterTest : public Support::GameFixture
{
};

TEST_F(GradientHueShifterTest, BothColoursTurnRoundTheWheelAndWrap)
{
    SceneObject* object = SceneObject::Create("Background");
    auto* sprite = object->AddComponent<SpriteRenderer>();
    Material* material = sprite->GetMaterial();
    // This hue starts just below a full turn: 0.9995 + 0.001 = 1.0005, which must come back as
    // 0.0005. The second goes from 0.25 to 0.251 without wrapping.
    material->SetColor(GradientHueShifter::COLOR_1, Color::HSVToRGB(0.9995f, 1, 1));
    material->SetColor(GradientHueShifter::COLOR_2, Color::HSVToRGB(0.25f, 0.5f, 1));
    object->AddComponent<GradientHueShifter>();

    // The default speed of 10 turns the hue by 0.001 in a frame of 0.1 s.
    runtime.Advance(0.1);
    EXPECT_NEAR(Hue(material->GetColor(GradientHueShifter::COLOR_1)), 0.0005f, 1e-4);
    EXPECT_NEAR(Hue(material->GetColor(GradientHueShifter::COLOR_2)), 0.251f, 1e-4);
    EXPECT_FLOAT_EQ(material->GetColor(GradientHueShifter::COLOR_2).a, 1);
}

} // namespace
