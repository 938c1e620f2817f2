/*
 * Checks interpolation between values whose type is known only at run time. The rows pass pairs of
 * dynamic values to TryLerp, which reports success and writes to a result slot, and to LerpAny,
 * which returns the value or nothing. Three outcomes are kept apart: equal kinds that can be eased
 * give a value, two different kinds log an error, and missing values or kinds that can't be eased
 * are refused without a message.
 */
#include "engine/core/DynamicValue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "framework/core/math/ZemuMath.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Zemu::InterpolationType;
using Zemu::IntRounding;
using Zemu::Helpers::ZemuMath;

namespace
{

struct KindCase
{
    const char* name;
    DynamicValue from;
    DynamicValue to;
    DynamicValue halfway; // at t = 0.5, linear
};

// The result must keep the kind of its inputs, which is where rounding comes in. The integer kinds
// round halves to even: 2.5 gives 2, 1.5 gives 2 and -1.5 gives -2. Color32 channels are cut off
// instead, so 127.5 gives 127 and 1.5 gives 1.
TEST(ZemuMath, TryLerpEasesEachOfTheNineKindsIntoTheSameKind)
{
    const KindCase cases[] = {
        {"int rounds halves to even", 0, 5, 2},
        {"float", 1.0f, 2.0f, 1.5f},
        {"Vector2", Vector2(0, 0), Vector2(2, 4), Vector2(1, 2)},
        {"Vector3", Vector3(0, 0, 0), Vector3(2, 4, -6), Vector3(1, 2, -3)},
        {"Vector2Int", Vector2Int(0, 0), Vector2Int(3, 4), Vector2Int(2, 2)},
        {"Vector3Int", Vector3Int(0, 0, 0), Vector3Int(2, 5, -3), Vector3Int(1, 2, -2)},
        {"Quaternion", Quaternion::Identity(), Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 45, 0)},
        {"Color", Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), Color(0.5f, 0.25f, 0, 0.5f)},
        {"Color32", Color32(0, 0, 0, 0), Color32(255, 100, 3, 10), Color32(127, 50, 1, 5)},
    };
    LogCapture capture;
    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        DynamicValue result;
        EXPECT_TRUE(ZemuMath::TryLerp(c.from, c.to, result, 0.5f, InterpolationType::Linear));
        EXPECT_EQ(result.KindName(), c.from.KindName());
        EXPECT_TRUE(result == c.halfway) << result.KindName();
        EXPECT_TRUE(ZemuMath::LerpAny(c.from, c.to, 0.5f, InterpolationType::Linear) == c.halfway);
    }
    EXPECT_THAT(capture.Messages(), IsEmpty());
}

// The second call checks the clamp: Squared at an unclamped t of 3 would give 90 instead of 10.
TEST(ZemuMath, TryLerpEasesWithTheGivenCurveAndClampsT)
{
    DynamicValue result;
    ASSERT_TRUE(ZemuMath::TryLerp(0.0f, 10.0f, result, 0.25f));
    EXPECT_THAT(result.GetOr<float>(), IsNear(1.5625f)); // Smooth by default: 0.25^2 * (3 - 0.5)
    ASSERT_TRUE(ZemuMath::TryLerp(0.0f, 10.0f, result, 3.0f, InterpolationType::Squared));
    EXPECT_EQ(result.GetOr<float>(), 10.0f);
}

struct MismatchCase
{
    DynamicValue from;
    DynamicValue to;
    const char* message;
};

// Even related kinds such as int and float, or Color and Color32, aren't converted into each
// other. The slot starts with a text no interpolation could produce, so a write would be noticed.
TEST(ZemuMath, TryLerpOfDifferentKindsLogsTheMismatchAndLeavesTheSlot)
{
    const MismatchCase cases[] = {
        {3, 2.5f, "ZemuMath Type mismatch. Can't Lerp from 'Int32' to 'Single'."},
        {Vector2(), Vector3(), "ZemuMath Type mismatch. Can't Lerp from 'Vector2' to 'Vector3'."},
        {Color(), Color32(), "ZemuMath Type mismatch. Can't Lerp from 'Color' to 'Color32'."},
        {InterpolationType::Smooth, 1,
         "ZemuMath Type mismatch. Can't Lerp from 'InterpolationType' to 'Int32'."},
        {InterpolationType::Smooth, IntRounding::Floor,
         "ZemuMath Type mismatch. Can't Lerp from 'InterpolationType' to 'IntRounding'."},
    };
    for (const MismatchCase& c : cases)
    {
        SCOPED_TRACE(c.message);
        // A new capture for each row keeps the expected list at one message. It's read before
        // LerpAny runs, so that message comes from TryLerp.
        LogCapture capture;
        DynamicValue slot = "untouched";
        EXPECT_FALSE(ZemuMath::TryLerp(c.from, c.to, slot, 0.5f));
        EXPECT_TRUE(slot == DynamicValue("untouched"));
        EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre(c.message));
        EXPECT_TRUE(ZemuMath::LerpAny(c.from, c.to, 0.5f).IsNothing());
    }
}

// Two enums of the same type are refused silently, while two different enum types count as a
// mismatch and log.
TEST(ZemuMath, TryLerpRefusesNothingAndKindsItDoesNotEaseSilently)
{
    Runtime runtime;
    SceneObject* gone = SceneObject::Create("gone");
    SceneObject* other = SceneObject::Create("other");
    // A destroyed object counts as nothing, so paired with a float it takes the silent path and
    // not the mismatch error.
    Object::Destroy(gone);
    struct RefusalCase
    {
        const char* name;
        DynamicValue from;
        DynamicValue to;
    };
    const RefusalCase cases[] = {
        {"two texts", "a", "b"},
        {"two bools", false, true},
        {"two enums of one type", InterpolationType::Linear, InterpolationType::Smooth},
        {"two objects", other, other},
        {"nothing and a float", DynamicValue(), 1.0f},
        {"a float and nothing", 1.0f, DynamicValue()},
        {"a destroyed object and a float", gone, 1.0f},
    };
    // One capture spans the whole loop, so a message from either function in any row would fail
    // the test.
    LogCapture capture;
    for (const RefusalCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        DynamicValue slot = 7;
        EXPECT_FALSE(ZemuMath::TryLerp(c.from, c.to, slot, 0.5f));
        EXPECT_TRUE(slot == DynamicValue(7));
        EXPECT_TRUE(ZemuMath::LerpAny(c.from, c.to, 0.5f).IsNothing());
    }
    EXPECT_THAT(capture.Messages(), IsEmpty());
}

} // namespace
