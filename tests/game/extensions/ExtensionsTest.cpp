/*
 * Checks the small helper functions: Roman numerals for a table of numbers, the exception for a
 * negative one, and the shortcuts for a transform's active flag and z rotation.
 */
#include "game/extensions/Extensions.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

struct RomanCase
{
    int value;
    const char* text;
};

class RomanNumerals : public ::testing::TestWithParam<RomanCase>
{
};

// The numeral is built from the largest entry down, with pairs such as CM and IV as entries: 1994
// is M (1000), CM (900), XC (90) and IV (4). Nothing is left to write for 0, so it gives an empty
// text.
TEST_P(RomanNumerals, WriteTheLargestEntriesFirst)
{
    EXPECT_EQ(Extensions::ToRomanNumeral(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, RomanNumerals,
                         ::testing::Values(RomanCase{0, ""}, RomanCase{1, "I"}, RomanCase{4, "IV"},
                                           RomanCase{9, "IX"}, RomanCase{14, "XIV"},
                                           RomanCase{1994, "MCMXCIV"}, RomanCase{5, "V"}),
                         [](const auto& row) { return Support::CaseName(row.param.value); });

TEST(Extensions, ANegativeNumeralThrows)
{
    try
    {
        Extensions::ToRomanNumeral(-1);
        // Reached only if nothing was thrown; the catch is written out because the message is
        // compared too.
        FAIL();
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "Please use a positive integer greater than zero.");
    }
}

TEST(Extensions, ActiveReadsTheOwnFlagAndRotationZWraps)
{
    Engine::Runtime runtime;
    Engine::SceneObject* parent = Engine::SceneObject::Create("parent");
    Engine::SceneObject* child = Engine::SceneObject::Create("child", parent);
    parent->SetActive(false);
    // The child still counts as active under its inactive parent, because the parent's flag is not
    // consulted.
    EXPECT_TRUE(Extensions::Active(*child->GetTransform()));
    Extensions::Active(*child->GetTransform(), false);
    EXPECT_FALSE(child->ActiveSelf());

    Engine::Transform& transform = *child->GetTransform();
    Extensions::LocalRotationZ(transform, -90);
    // Angles are read back within one turn, so -90 becomes 270 and 360 becomes 0.
    EXPECT_NEAR(Extensions::LocalRotationZ(transform), 270, 1e-3);
    Extensions::LocalRotationZ(transform, 360);
    EXPECT_NEAR(Extensions::LocalRotationZ(transform), 0, 1e-3);
}

} // namespace
