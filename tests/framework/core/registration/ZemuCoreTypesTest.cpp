/*
 * Checks that registering the core types makes each listed component known under its qualified
 * name, and that the shared fixture supports code built on them. The parameterised suite looks up
 * one name per test. The fixture tests run a delayed call on game time and build a scene from
 * JSON, in which an unknown component type is logged and skipped while its object survives.
 */
#include "framework/core/registration/ZemuCoreTypes.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/scene/SceneFile.h"
#include "engine/text/Json.h"
#include "framework/core/localization/LocalizedText.h"
#include "framework/core/singletons/RoutineRunner.h"

#include "support/CoreFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace
{

class ZemuCoreTypes : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ZemuCoreTypes, AreKnownByQualifiedNameAsComponents)
{
    // This runs once per parameter, possibly within one process, so repeated registration must
    // leave the types intact.
    Zemu::RegisterZemuCoreTypes();
    const TypeInfo* type = TypeInfo::Find(GetParam());
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsComponent());
    EXPECT_TRUE(type->CanCreate());
}

INSTANTIATE_TEST_SUITE_P(Components, ZemuCoreTypes,
                         ::testing::Values("Zemu.XSingletonActivator", "Zemu.SingletonActivator",
                                           "Zemu.SingletonAssetHolder", "Zemu.RoutineRunner",
                                           "Zemu.Localization.Loca", "Zemu.Localization.LocalizedLabel",
                                           "Zemu.Localization.LocalizedText"),
                         [](const auto& entry)
                         {
                             std::string name = entry.param;
                             // Test names may not contain dots, so only the last part is kept:
                             // "Zemu.Localization.Loca" becomes "Loca". These parts must stay
                             // unique within the list.
                             return name.substr(name.rfind('.') + 1);
                         });

class CoreFixtureTest : public Support::CoreFixture
{
};

TEST_F(CoreFixtureTest, RunsTheRoutineRunnerOnGameTime)
{
    int calls = 0;
    Zemu::RoutineRunner::ExecuteDelayed(0.5f, [&] { ++calls; });
    // 0.4 s falls short of the 0.5 s delay, and the next 0.1 s completes it.
    GameSeconds(0.4);
    EXPECT_EQ(calls, 0);
    GameSeconds(0.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreFixtureTest, ScenesNameCoreComponentsAndSkipUnknownOnes)
{
    LogCapture log;
    Result<Json> document = JsonText::Parse(R"({"objects": [{"name": "Texts", "components": [
        {"type": "Zemu.Localization.LocalizedText"}, {"type": "Zemu.Nowhere"}]}]})");
    ASSERT_TRUE(document);
    Result<std::vector<SceneObject*>> roots = SceneFile::Build(*document);
    ASSERT_TRUE(roots);
    ASSERT_EQ(roots->size(), 1u);
    EXPECT_NE(roots->front()->GetComponent<Zemu::Localization::LocalizedText>(), nullptr);
    EXPECT_THAT(log.Messages(),
                ::testing::Contains("SceneFile: the component type 'Zemu.Nowhere' of 'Texts' is unknown."));
}

} // namespace
