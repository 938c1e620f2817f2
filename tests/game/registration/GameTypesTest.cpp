/*
 * Looks up component types by their registered names, one test for each name, to show that the
 * fixture's setup has registered them. The names come from the game itself and from the layers
 * below it.
 */
#include "game/registration/GameTypes.h"

#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace
{

class GameTypes : public Support::GameFixture, public ::testing::WithParamInterface<std::string>
{
};

TEST_P(GameTypes, EveryLayerBelowTheGameIsRegisteredByTheFixture)
{
    // Find returns null for an unknown name, so the pointer is asserted before it is used.
    const TypeInfo* type = TypeInfo::Find(GetParam());
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsComponent());
}

INSTANTIATE_TEST_SUITE_P(Components, GameTypes,
                         ::testing::Values("SettingsManager", "LevelGrid", "Teleporter", "SoundManager",
                                           "RippleImageEffect", "AdsManager", "Zemu.RoutineRunner",
                                           "Engine.BoxCollider2D", "Engine.Camera", "Engine.RectTransform",
                                           "Engine.AudioSource"),
                         [](const auto& entry)
                         {
                             // Test names may not contain dots, so only the part after the last
                             // one is kept: "Engine.Camera" becomes "Camera". Without a dot rfind
                             // returns npos, which plus 1 wraps to 0 and keeps the whole name.
                             std::string name = entry.param;
                             return name.substr(name.rfind('.') + 1);
                         });

} // namespace
