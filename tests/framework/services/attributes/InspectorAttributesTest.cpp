/*
 * Checks markers that annotate fields for an inspector, first as plain objects and then as carried
 * by reflection. A marker keeps its constructor arguments in public members; once attached to a
 * field in Describe, it is read back as a name and an argument text. Marked carries the markers on
 * its three fields, and the last test looks them up through TypeInfo and then stores and reads a
 * Marked to show that its values are unaffected.
 */
#include "framework/services/attributes/DisableWhenAttribute.h"
#include "framework/services/attributes/DrawChildrenAttribute.h"
#include "framework/services/attributes/EnableWhenAttribute.h"
#include "framework/services/attributes/EnumMaskAttribute.h"
#include "framework/services/attributes/ErrorCommentAttribute.h"
#include "framework/services/attributes/HideWhenAttribute.h"
#include "framework/services/attributes/InfoCommentAttribute.h"
#include "framework/services/attributes/MethodButtonAttribute.h"
#include "framework/services/attributes/MinMaxAttribute.h"
#include "framework/services/attributes/NoEditAttribute.h"
#include "framework/services/attributes/OrderableListAttribute.h"
#include "framework/services/attributes/ShowWhenAttribute.h"
#include "framework/services/attributes/SingleOrRangeSliderAttribute.h"
#include "framework/services/attributes/WarningCommentAttribute.h"
#include "framework/services/attributes/XTimerInfoAttribute.h"
#include "framework/services/attributes/XTypeWrapperConstraint.h"
#include "framework/services/collections/NoEntryLabelsAttribute.h"
#include "framework/services/collections/RuntimeListAttribute.h"

#include "engine/math/Vector2.h"

#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Zemu::Attributes;
using testing::ElementsAre;
using Type = DependentVisibilityAttribute::DependencyType;

/// A type that a type field may be constrained to.
struct Shape
{
};

/// A setting whose fields carry every marker.
struct Marked
{
    // Registers the fields under the names that the lookups and the stored JSON use. Markers come
    // back in the order listed here, which the check on "range" relies on, and the ten on "items"
    // are counted, so adding or moving one means updating the last test.
    static void Describe(Engine::TypeBuilder<Marked>& type)
    {
        type.Field("mode", &Marked::mode, {InfoCommentAttribute("Pick one"), EnumMaskAttribute()})
            .Field("range", &Marked::range,
                   {MinMaxAttribute(0, 2.5f), SingleOrRangeSliderAttribute(-1, 1),
                    ShowWhenAttribute("mode", 1, 3), HideWhenAttribute("mode", true),
                    DisableWhenAttribute("mode", std::vector<std::string>{"a"}),
                    EnableWhenAttribute("mode", Engine::Vector2(1, 2))})
            .Field("items", &Marked::items,
                   {OrderableListAttribute("Items", false), Zemu::Collections::NoEntryLabelsAttribute(),
                    Zemu::Collections::RuntimeListAttribute(), NoEditAttribute(true),
                    DrawChildrenAttribute(false), MethodButtonAttribute("Refill"),
                    WarningCommentAttribute("w"), ErrorCommentAttribute("e"), XTimerInfoAttribute(),
                    XTypeWrapperConstraint(Engine::TypeInfo::Of<Shape>())});
    }

    // These defaults reappear in the expected JSON below.
    int mode = 1;
    Engine::Vector2 range{0, 1};
    std::vector<int> items{4};
};

TEST(InspectorAttributes, DependentMarkersStoreTheirValuesAsTexts)
{
    ShowWhenAttribute byBool("_mode", true);
    // Values are kept as text whatever their type: a bool becomes "True" with a capital, an int
    // its decimal digits.
    EXPECT_THAT(byBool.values, ElementsAre("True"));
    EXPECT_TRUE(byBool.includeChildren);
    EXPECT_EQ(byBool.type, Type::ShowWhen);
    // A vector and separate arguments lead to the same list of texts.
    EXPECT_THAT(ShowWhenAttribute("_mode", std::vector<int>{1, 3}).values, ElementsAre("1", "3"));
    EXPECT_THAT(HideWhenAttribute("_mode", 1, 3).values, ElementsAre("1", "3"));
    EXPECT_THAT(EnableWhenAttribute("_name", "a", "b").values, ElementsAre("a", "b"));
    // The dependency type follows from the marker class, not from an argument.
    EXPECT_EQ(DisableWhenAttribute("_x", false).type, Type::DisableWhen);
    EXPECT_EQ(EnableWhenAttribute("_x", false).type, Type::EnableWhen);
    EXPECT_EQ(HideWhenAttribute("_x", false).name, "_x");
}

TEST(InspectorAttributes, KeepTheirParameters)
{
    EXPECT_FLOAT_EQ(MinMaxAttribute(1, 4).MaxLimit, 4);
    EXPECT_FLOAT_EQ(SingleOrRangeSliderAttribute(-2, 2).Min, -2);
    // Children are left out by default here, unlike the ShowWhen marker above, which includes
    // them.
    EXPECT_FALSE(NoEditAttribute().IncludeChildren);
    EXPECT_TRUE(DrawChildrenAttribute(true).IncludeChildren);
    EXPECT_EQ(MethodButtonAttribute("Bake").FunctionName, "Bake");
    OrderableListAttribute list;
    EXPECT_EQ(list.header, "");
    // A list marker built without arguments has dragging, adding and removing turned on.
    EXPECT_TRUE(list.draggable && list.displayAdd && list.displayRemove);
    // Compares addresses, so the marker must refer to the one TypeInfo object of Shape and not to
    // a copy.
    EXPECT_EQ(XTypeWrapperConstraint(Engine::TypeInfo::Of<Shape>()).baseType, &Engine::TypeInfo::Of<Shape>());
}

TEST(InspectorAttributes, TheReflectionCarriesThemAndTheValuesStayAsTheyAre)
{
    const Engine::FieldInfo* range = Engine::TypeInfo::Of<Marked>().Field("range");
    // The pointer is dereferenced just below, so a missing field must end the test here.
    ASSERT_NE(range, nullptr);
    std::vector<std::pair<std::string, std::string>> carried;
    // Copies name and argument into pairs so that one matcher can check content and order
    // together.
    for (const Engine::FieldAttribute& attribute : range->Attributes())
        carried.emplace_back(attribute.name, attribute.argument);
    // Arguments are joined with commas after the field name, if there is one. Numbers are written
    // short, as in 2.5, while a vector uses its own text with two decimals.
    EXPECT_THAT(carried, ElementsAre(std::pair{"MinMax", "0,2.5"}, std::pair{"SingleOrRangeSlider", "-1,1"},
                                     std::pair{"ShowWhen", "mode,1,3"}, std::pair{"HideWhen", "mode,True"},
                                     std::pair{"DisableWhen", "mode,a"},
                                     std::pair{"EnableWhen", "mode,(1.00, 2.00)"}));
    EXPECT_TRUE(Engine::TypeInfo::Of<Marked>().Field("mode")->HasAttribute("InfoComment"));
    EXPECT_EQ(Engine::TypeInfo::Of<Marked>().Field("items")->Attributes().size(), 10u);

    Marked marked;
    // The JSON library sorts object keys, so "items" comes first although it is described last.
    // The vector is stored as an array of floats, hence 0.0 and 1.0.
    EXPECT_EQ(StoredFields::Write(marked).dump(), R"({"items":[4],"mode":1,"range":[0.0,1.0]})");
    // The NoEdit marker on "items" does not keep the field from being read: 5 replaces the default
    // 4.
    Marked read = StoredFields::Read<Marked>({{"mode", 2}, {"range", {3, 4}}, {"items", {5}}});
    EXPECT_EQ(read.mode, 2);
    EXPECT_THAT(read.items, ElementsAre(5));
}

} // namespace
