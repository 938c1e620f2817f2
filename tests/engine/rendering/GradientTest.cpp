/*
 * Checks how a time becomes a colour: colour keys and alpha keys are looked up apart, held beyond
 * their ends and joined into one Color, in both modes.
 */
#include "engine/rendering/Gradient.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;

TEST(Gradient, EvaluatesColourAndAlphaKeysApart)
{
    Gradient gradient({{Color::Blue(), 1.0f}, {Color::Red(), 0.0f}, {Color::Green(), 0.5f}},
                      {{0.0f, 0.2f}, {1.0f, 0.6f}});
    struct Case
    {
        float time;
        Color blended;
        Color fixed;
    };
    // At 0.25, Blend is halfway from red to green with alpha (0.25 - 0.2) / 0.4 = 0.125, while
    // Fixed holds the last key passed in each list: red, alpha 0.
    for (const Case& c :
         {Case{-1, {1, 0, 0, 0}, {1, 0, 0, 0}}, Case{0, {1, 0, 0, 0}, {1, 0, 0, 0}},
          Case{0.25f, {0.5f, 0.5f, 0, 0.125f}, {1, 0, 0, 0}}, Case{0.5f, {0, 1, 0, 0.75f}, {0, 1, 0, 0}},
          Case{0.75f, {0, 0.5f, 0.5f, 1}, {0, 1, 0, 1}}, Case{1, {0, 0, 1, 1}, {0, 0, 1, 1}},
          Case{2, {0, 0, 1, 1}, {0, 0, 1, 1}}})
    {
        gradient.SetMode(GradientMode::Blend);
        EXPECT_THAT(gradient.Evaluate(c.time), IsNear(c.blended)) << c.time;
        gradient.SetMode(GradientMode::Fixed);
        EXPECT_THAT(gradient.Evaluate(c.time), IsNear(c.fixed)) << c.time;
    }
    EXPECT_EQ(gradient.ColorKeys().front().color, Color::Red());
}

TEST(Gradient, IsOpaqueWhiteWithoutKeys)
{
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_EQ(Gradient({}, {}).Evaluate(0.3f), Color::White());
    // The colour key's own alpha of 0.2 is ignored; without alpha keys the result is opaque.
    EXPECT_EQ(Gradient({{Color(1, 0, 0, 0.2f), 0.5f}}, {}).Evaluate(0), Color::Red());
}

} // namespace
