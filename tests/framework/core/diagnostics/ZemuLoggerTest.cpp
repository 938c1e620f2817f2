/*
 * Checks the text of debug prefixes, the log entries built from them, the removal of objects
 * through their own components and the drawing of arcs. The tests that create objects or draw keep
 * a local Runtime alive for their whole body. Logged text is read back through a LogCapture and
 * drawn segments through the shared DebugLines list. That list is cleared before a circle is
 * drawn, because its exact size is compared afterwards.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/DebugLines.h"
#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/EngineObjectExtensions.h"
#include "framework/core/extensions/ObjectExtensions.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zemu
{
namespace UI
{
class XButton : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XButton>& type) { type.Base<Engine::Behaviour>(); }
};
} // namespace UI

// Exists to give the formatter a template type name with an argument, so its body stays empty.
template <class T>
class SingleOrList
{
};
} // namespace Zemu

using namespace Engine;
using Zemu::Extensions::EngineObjectExtensions;
using Zemu::Extensions::ObjectExtensions;
using Zemu::Helpers::ZemuLogger;

namespace
{

TEST(ObjectExtensions, PrefixesNameTheTypeWithGenericsAndTheComponentsObject)
{
    Runtime runtime;
    auto* button = SceneObject::Create("Play")->AddComponent<Zemu::UI::XButton>();
    EXPECT_EQ(ObjectExtensions::GetDebugPrefix(*button), "XButton [Play]: :");
    EXPECT_EQ(ObjectExtensions::GetDebugPrefix(*button, false), "XButton: :");
    // Through a base reference the prefix must still come from the dynamic type and still find the
    // object's name.
    EXPECT_EQ(ObjectExtensions::GetDebugPrefix(static_cast<const Object&>(*button)), "XButton [Play]: :");
    EXPECT_EQ(ObjectExtensions::GetDebugPrefix(Zemu::SingleOrList<Color>()), "SingleOrList<Color>: :");
    // The form that takes a type instead of a value drops both the template argument and the
    // closing colons.
    EXPECT_EQ(ZemuLogger::FormatDebugPrefix<Zemu::SingleOrList<Color>>(), "SingleOrList");
}

TEST(ZemuLogger, WritesPrefixBlankAndMessageAtTheLevelWithTheContext)
{
    Runtime runtime;
    auto* button = SceneObject::Create("Play")->AddComponent<Zemu::UI::XButton>();
    LogCapture capture;
    ZemuLogger::LogWarning(*button, "careful");
    // The message's own leading blank is kept and follows the separating one, so two blanks are
    // expected after the last colon.
    EngineObjectExtensions::LogError(*button, " starts with a blank");
    // Passing false leaves out the object name, which turns "XButton [Play]" into "XButton".
    ZemuLogger::LogInfo(*button, "plain", false);

    std::vector<LogEntry> entries = capture.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].message, "XButton [Play]: : careful");
    EXPECT_EQ(entries[0].context, button);
    EXPECT_EQ(entries[1].level, LogLevel::Error);
    EXPECT_EQ(entries[1].message, "XButton [Play]: :  starts with a blank");
    EXPECT_EQ(entries[2].message, "XButton: : plain");
}

TEST(EngineObjectExtensions, DestroySelfOfATransformRemovesTheWholeObject)
{
    Runtime runtime;
    SceneObject* object = SceneObject::Create("Play");
    auto* button = object->AddComponent<Zemu::UI::XButton>();
    Ref<SceneObject> handle = object;
    // Given an ordinary component, the object itself has to survive; given the transform below,
    // the whole object goes and the handle reads as empty without a frame being advanced.
    EngineObjectExtensions::DestroySelf(button);
    EXPECT_TRUE(handle);
    EngineObjectExtensions::DestroySelf(object->GetTransform());
    EXPECT_FALSE(handle);
}

// The expected line count is the share of a full turn times the samples, rounded up: 100 / 360 *
// 16 = 4.44 gives 5. The share stays between none and one full turn, so 720 degrees gives 16 lines
// and -5 gives 0.
struct CircleCase
{
    float degrees;
    int samples;
    std::size_t lines;
};

class DrawCircleTest : public ::testing::TestWithParam<CircleCase>
{
};

TEST_P(DrawCircleTest, DrawsCeilOfTheShareOfSamplesAsSegments)
{
    Runtime runtime;
    DebugLines::Clear();
    ZemuLogger::DrawCircle(Vector3::Zero(), Vector3::Right(), Vector3::Forward(), Color::White(), 1,
                           GetParam().degrees, GetParam().samples);
    EXPECT_EQ(DebugLines::Current().size(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Arcs, DrawCircleTest,
                         ::testing::Values(CircleCase{360, 16, 16}, CircleCase{90, 16, 4},
                                           CircleCase{100, 16, 5}, CircleCase{720, 16, 16},
                                           CircleCase{-5, 16, 0}),
                         [](const auto& row)
                         { return Support::CaseName(row.param.degrees, row.param.samples); });

TEST(ZemuLogger, HalfCircleEndsOppositeItsFirstPoint)
{
    Runtime runtime;
    DebugLines::Clear();
    ZemuLogger::DrawCircle(Vector3::Zero(), Vector3::Right(), Vector3::Forward(), Color::White(), 1, 180, 16);
    const auto& lines = DebugLines::Current();
    ASSERT_EQ(lines.size(), 8u);
    // Eight segments over 180 degrees are 22.5 degrees each. The arc starts at x = 1, so the last
    // segment ends at x = -1, and the fourth one, lines[3], ends after 90 degrees at y = 1.
    EXPECT_NEAR(lines.back().to.x, -1, 1e-5);
    EXPECT_NEAR(lines.back().to.y, 0, 1e-5);
    EXPECT_NEAR(lines[3].to.y, 1, 1e-5);
}

} // namespace
