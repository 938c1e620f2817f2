/*
 * Checks that the attribute only describes how a field is shown: it is attached to the field's
 * type information as text and leaves loading and saving alone. Dependent supplies the described
 * fields for this.
 */
#include "game/developer/ConditionalHideAttribute.h"

#include "engine/reflection/TypeInfo.h"

#include "support/StoredFields.h"

#include <gtest/gtest.h>

namespace
{

/// Settings whose second and third fields depend on the first.
struct Dependent
{
    static void Describe(Engine::TypeBuilder<Dependent>& type)
    {
        type.Field("_enabled", &Dependent::enabled)
            .Field("_delay", &Dependent::delay, {ConditionalHideAttribute("_enabled")})
            .Field("_label", &Dependent::label, {ConditionalHideAttribute("_enabled", true)});
    }

    bool enabled = false;
    float delay = 1.5f;
    std::string label = "text";
};

TEST(ConditionalHideAttribute, KeepsItsSourceFieldAndWhetherToHide)
{
    ConditionalHideAttribute disabling("_enabled");
    EXPECT_EQ(disabling.ConditionalSourceField, "_enabled");
    EXPECT_FALSE(disabling.HideInInspector);
    EXPECT_TRUE(ConditionalHideAttribute("_enabled", true).HideInInspector);
}

TEST(ConditionalHideAttribute, RidesOnTheFieldAndChangesNoStoredValue)
{
    const Engine::TypeInfo& type = Engine::TypeInfo::Of<Dependent>();
    const Engine::FieldAttribute* delay = type.Field("_delay")->Attribute("ConditionalHide");
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->argument, "_enabled");
    // Hiding is encoded in the argument itself: "_label" asks for it and gets ",True" after the
    // source field, "_delay" does not and holds the bare name.
    EXPECT_EQ(type.Field("_label")->Attribute("ConditionalHide")->argument, "_enabled,True");

    // The source field is off, yet the dependent fields load and save as any other.
    Dependent read = StoredFields::Read<Dependent>({{"_enabled", false}, {"_delay", 3}, {"_label", "shown"}});
    EXPECT_EQ(read.delay, 3.0f);
    EXPECT_EQ(read.label, "shown");
    // The keys come out in alphabetical order, not in the order of Describe, and the delay read
    // from the integer 3 is written as the float 3.0.
    EXPECT_EQ(StoredFields::Write(read).dump(), R"({"_delay":3.0,"_enabled":false,"_label":"shown"})");
}

} // namespace
