/*
 * Checks that a toggled value is handed out only while its flag is on, both as a return value and
 * through a callback, and that flag and value survive storage.
 */
#include "framework/services/fonts/Toggle_Float.h"
#include "framework/services/fonts/Toggle_Material.h"
#include "framework/services/fonts/Toggle_String.h"

#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using Zemu::Fonts::Toggle_Float;
using Zemu::Fonts::Toggle_Material;
using Zemu::Fonts::Toggle_String;

namespace
{

TEST(ToggleSetting, OnlyAnActiveSettingGivesItsValue)
{
    Toggle_Float toggle;
    EXPECT_TRUE(toggle.isActive);
    toggle.value = 3;
    toggle.isActive = false;
    std::vector<float> applied;
    auto apply = [&](float value) { applied.push_back(value); };
    EXPECT_EQ(toggle.ConditionalValue(), std::nullopt);
    toggle.ApplyIfActive(apply);
    EXPECT_THAT(applied, testing::IsEmpty());

    toggle.isActive = true;
    EXPECT_EQ(toggle.ConditionalValue(), 3);
    toggle.ApplyIfActive(apply);
    // A null callback is ignored even while the toggle is active, so applied still holds a single
    // 3.
    toggle.ApplyIfActive(nullptr);
    EXPECT_THAT(applied, testing::ElementsAre(3));
}

TEST(ToggleSetting, InactiveReferencesGiveNone)
{
    Toggle_String text;
    text.value = "Title";
    EXPECT_EQ(text.ConditionalValue(), "Title");
    text.isActive = false;
    EXPECT_EQ(text.ConditionalValue(), "");
    Engine::Material material("Glow");
    Toggle_Material toggle;
    toggle.value = &material;
    toggle.isActive = false;
    // The float kind signals inactivity with nullopt; this one gives a null reference.
    EXPECT_EQ(toggle.ConditionalValue().Get(), nullptr);
}

TEST(ToggleSetting, StoresItsFlagAndValue)
{
    // 2.5 has an exact float form, so the value written back compares equal to the number read.
    Toggle_Float toggle = StoredFields::Read<Toggle_Float>({{"isActive", false}, {"value", 2.5}});
    EXPECT_FALSE(toggle.isActive);
    EXPECT_EQ(toggle.value, 2.5f);
    EXPECT_EQ(StoredFields::Write(toggle), nlohmann::json({{"isActive", false}, {"value", 2.5}}));
}

} // namespace
