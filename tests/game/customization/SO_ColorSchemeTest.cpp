/*
 * Checks that a colour scheme keeps the colours and interpolation duration of one element type
 * apart from those of the others, and when it calls an element animated. FIELDS pairs the element
 * types with their stored field names; the parameterised test stores one pair and then asks the
 * scheme about the whole table, so a mixed-up field shows. Schemes are written as JSON text with
 * the fixture's Scheme and fetched again by uid with SchemeOf.
 */
#include "game/customization/SO_ColorScheme.h"

#include "game/customization/CustomizationFixture.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

struct ElementField
{
    const char* name;
    ColorElementType type;
    const char* colors;
    const char* duration;
};

// The strings are stored keys and must match letter for letter: the background's duration key has
// a capital G in "BackGround", its colour key has not.
const ElementField FIELDS[] = {
    {"UI_Background", ColorElementType::UI_Background, "_uiBackground", "_uiBackGroundInterpolationDuration"},
    {"UI_MainElement", ColorElementType::UI_MainElement, "_uiMainElement",
     "_uiMainElementInterpolationDuration"},
    {"UI_SecondaryElement", ColorElementType::UI_SecondaryElement, "_uiSecondaryElement",
     "_uiSecondaryElementInterpolationDuration"},
    {"UI_TertiaryElement", ColorElementType::UI_TertiaryElement, "_uiTertiaryElement",
     "_uiTertiaryElementInterpolationDuration"},
    {"Grid", ColorElementType::Grid, "_grid", "_gridInterpolationDuration"},
    {"Pipe", ColorElementType::Pipe, "_pipe", "_pipeInterpolationDuration"},
    {"ModifierObject", ColorElementType::ModifierObject, "_modifierObject",
     "_modifierObjectInterpolationDuration"},
};

class SO_ColorSchemeElements : public Support::CustomizationFixture,
                               public ::testing::WithParamInterface<ElementField>
{
};

TEST_P(SO_ColorSchemeElements, ReadTheirOwnColoursAndDuration)
{
    const ElementField& element = GetParam();
    // For Grid the pieces join to "_grid": {"_mode": 1, "_items": [...]},
    // "_gridInterpolationDuration": 1.5, with two colours in the list.
    Scheme("probe", 0,
           std::string("\"") + element.colors +
               R"(": {"_mode": 1, "_items": [[0.1, 0.2, 0.3, 1], [0, 0, 0, 1]]}, ")" + element.duration +
               "\": 1.5");
    SO_ColorScheme* scheme = SchemeOf("probe");
    ASSERT_NE(scheme, nullptr);
    for (const ElementField& other : FIELDS)
    {
        // Types that were not stored must still give a list, but an empty one, and a duration of
        // 0.
        bool same = other.type == element.type;
        ASSERT_NE(scheme->GetColor(other.type), nullptr);
        EXPECT_EQ(scheme->GetColor(other.type)->Count(), same ? 2 : 0) << other.name;
        EXPECT_EQ(scheme->GetInterpolationDuration(other.type), same ? 1.5f : 0.0f) << other.name;
        EXPECT_EQ(scheme->IsAnimated(other.type), same) << other.name;
    }
    EXPECT_EQ(scheme->GetColor(element.type)->Item(0), Color(0.1f, 0.2f, 0.3f, 1));
}

INSTANTIATE_TEST_SUITE_P(Types, SO_ColorSchemeElements, ::testing::ValuesIn(FIELDS),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST(SO_ColorScheme, NamesNoElementForNoneOrUnknownTypes)
{
    SO_ColorScheme scheme;
    // A type without an element gives null, unlike a known type with no stored colours, which
    // gives an empty list.
    for (auto type :
         {ColorElementType::None, static_cast<ColorElementType>(5), static_cast<ColorElementType>(99)})
    {
        EXPECT_EQ(scheme.GetColor(type), nullptr);
        EXPECT_EQ(scheme.GetInterpolationDuration(type), 0.0f);
        EXPECT_FALSE(scheme.IsAnimated(type));
    }
}

class SO_ColorSchemeTest : public Support::CustomizationFixture
{
};

TEST_F(SO_ColorSchemeTest, AnimatesOnlyWithSeveralColoursAndADuration)
{
    struct Case
    {
        const char* uid;
        const char* fields;
        bool animated;
    };
    // Two colours without a duration have nothing to time the change, and one colour has nothing
    // to change to even with a duration of 2.
    for (const Case& c :
         {Case{"two", R"("_grid": {"_mode": 1, "_items": [[1, 0, 0, 1], [0, 1, 0, 1]]})", false},
          Case{"one", R"("_grid": {"_mode": 0, "_items": [[1, 0, 0, 1]]}, "_gridInterpolationDuration": 2)",
               false},
          Case{"both", R"("_grid": {"_mode": 1, "_items": [[1, 0, 0, 1], [0, 1, 0, 1]]},
                                          "_gridInterpolationDuration": 2)",
               true}})
    {
        Scheme(c.uid, 0, c.fields);
        EXPECT_EQ(SchemeOf(c.uid)->IsAnimated(ColorElementType::Grid), c.animated) << c.uid;
    }
}

} // namespace
