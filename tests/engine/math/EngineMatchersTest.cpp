/*
 * Checks the matchers and printers that the other math tests rely on, since a matcher that accepts
 * too much would let those tests pass wrongly. Near misses are therefore wrapped in Not as often
 * as matches are asserted. The last test fixes the text of failures, from both the matcher and the
 * value printers.
 */
#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace Engine
{
namespace
{

TEST(EngineMatchers, IsNearComparesEveryComponentWithinTolerance)
{
    // The default tolerance is 0.0001, so a difference of 0.00005 passes and 0.001 does not.
    EXPECT_THAT(1.00005f, IsNear(1.0f));
    EXPECT_THAT(1.001f, testing::Not(IsNear(1.0f)));
    EXPECT_THAT(1.001f, IsNear(1.0f, 1e-2f));
    // NaN must fail even with a huge tolerance, because comparisons with NaN are false.
    EXPECT_THAT(std::numeric_limits<float>::quiet_NaN(), testing::Not(IsNear(0.0f, 1e9f)));
    EXPECT_THAT(Vector3(1.0f, 2.0f, 3.00005f), IsNear(Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_THAT(Vector3(1.0f, 2.0f, 3.1f), testing::Not(IsNear(Vector3(1.0f, 2.0f, 3.0f))));
    // In these three cases only the last component is off, so a matcher that skipped it would be
    // caught.
    EXPECT_THAT(Vector2(0.0f, 1.0f), testing::Not(IsNear(Vector2(0.0f, 0.0f))));
    EXPECT_THAT(Vector4(0.0f, 0.0f, 0.0f, 1.0f), testing::Not(IsNear(Vector4::Zero())));
    EXPECT_THAT(Color(1.0f, 0.0f, 0.0f, 0.5f), testing::Not(IsNear(Color::Red())));
}

// A quaternion and its negation describe the same rotation, so the matcher has to accept either
// sign. The inverse flips only x, y and z, which is a different rotation.
TEST(EngineMatchers, QuaternionAndItsNegationMatchAlike)
{
    Quaternion rotation = Quaternion::AngleAxis(30.0f, Vector3::Up());
    EXPECT_THAT(Quaternion(-rotation.x, -rotation.y, -rotation.z, -rotation.w), IsNear(rotation));
    EXPECT_THAT(Quaternion::Inverse(rotation), testing::Not(IsNear(rotation)));
}

TEST(EngineMatchers, FailuresPrintBothValues)
{
    testing::Matcher<const Vector3&> matcher = IsNear(Vector3(1.0f, 2.0f, 3.0f));
    testing::StringMatchResultListener listener;
    EXPECT_FALSE(matcher.MatchAndExplain(Vector3(1.0f, 2.5f, 3.0f), &listener));
    EXPECT_EQ(listener.str(), "which differs by 0.5");
    EXPECT_EQ(testing::DescribeMatcher<const Vector3&>(matcher), "is within 0.0001 of Vector3(1, 2, 3)");
    std::ostringstream text;
    // GoogleTest finds PrintTo through the namespace of its argument and uses it to show values in
    // failures.
    PrintTo(Vector3(1.0f, 2.5f, 3.0f), &text);
    text << ' ';
    PrintTo(Color32(255, 0, 7, 128), &text);
    EXPECT_EQ(text.str(), "Vector3(1, 2.5, 3) Color32(255, 0, 7, 128)");
}

} // namespace
} // namespace Engine
