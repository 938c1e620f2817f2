/*
 * Checks the Bezier functions against points worked out by hand and against each other. The closed
 * cubic form is verified first and then serves as the reference for the version over a point list
 * and for De Casteljau's repeated interpolation. A last table goes the other way and looks for the
 * parameter at which a cubic reaches a given value.
 */
#include "framework/core/math/ZemuMath.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;
using Zemu::Helpers::ZemuMath;

namespace
{

// An S-shaped cubic: at t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8.
const Vector3 P0(0, 0, 0);
const Vector3 P1(0, 1, 0);
const Vector3 P2(1, 1, 0);
const Vector3 P3(1, 0, 2);

// Worked through for t = 0.25: (27 * 1 + 27 * 5 - 9 * 2 + 1 * 4) / 64 = 2.3125. At t = 2 the sum
// is -1 + 30 + 24 + 32 = 85, where a clamped t would return the last value, 4.
TEST(ZemuMathBezier, CubicFormsMatchHandComputedPointsWithoutClampingT)
{
    EXPECT_THAT(ZemuMath::BezierCubic(P0, P1, P2, P3, 0.5f), IsNear(Vector3(0.5f, 0.75f, 0.25f)));
    EXPECT_THAT(ZemuMath::BezierCubic(Vector2(P0), Vector2(P1), Vector2(P2), Vector2(P3), 0.5f),
                IsNear(Vector2(0.5f, 0.75f)));
    // Weights at t = 0.25: 27/64, 27/64, 9/64, 1/64.
    EXPECT_THAT(ZemuMath::BezierCubic(1.0f, 5.0f, -2.0f, 4.0f, 0.25f), IsNear(2.3125f));
    // At t = 2 the weights are -1, 6, -12, 8.
    EXPECT_THAT(ZemuMath::BezierCubic(1.0f, 5.0f, -2.0f, 4.0f, 2.0f), IsNear(85.0f));
}

// The list form stops at the end points, so it can match the cubic only for t from 0 to 1. A
// single point is returned as it is, and an empty list gives zero.
TEST(ZemuMathBezier, BezierOverPointsClampsTAndHandlesShortLists)
{
    const std::vector<Vector3> two = {P0, P3};
    EXPECT_THAT(ZemuMath::Bezier(2.0f, two), IsNear(P3));
    EXPECT_THAT(ZemuMath::Bezier(-1.0f, two), IsNear(P0));
    EXPECT_THAT(ZemuMath::Bezier(0.25f, two), IsNear(Vector3(0.25f, 0, 0.5f)));
    EXPECT_THAT(ZemuMath::Bezier(0.5f, {Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0)}),
                IsNear(Vector3(1, 1, 0)));
    EXPECT_THAT(ZemuMath::Bezier(0.5f, std::vector<Vector3>{P2}), IsNear(P2));
    EXPECT_THAT(ZemuMath::Bezier(0.5f, std::vector<Vector3>{}), IsNear(Vector3::Zero()));
    for (float t : {0.0f, 0.3f, 0.5f, 0.9f, 1.0f})
    {
        SCOPED_TRACE(t);
        EXPECT_THAT(ZemuMath::Bezier(t, {P0, P1, P2, P3}), IsNear(ZemuMath::BezierCubic(P0, P1, P2, P3, t)));
    }
}

// De Casteljau doesn't clamp, so the samples reach past both ends. The algorithm is usually run by
// overwriting a working array, hence the copies that prove the caller's lists keep their values.
TEST(ZemuMathBezier, DeCasteljauAgreesWithTheCubicAndLeavesThePointsUnchanged)
{
    std::vector<float> heights = {1, 5, -2, 4};
    std::vector<Vector2> flat = {P0, P1, P2, P3};
    std::vector<Vector3> points = {P0, P1, P2, P3};
    const std::vector<float> heightsBefore = heights;
    const std::vector<Vector3> pointsBefore = points;
    for (float t : {-0.5f, 0.0f, 0.25f, 0.5f, 1.0f, 1.5f})
    {
        SCOPED_TRACE(t);
        EXPECT_THAT(ZemuMath::DeCasteljau(t, heights),
                    IsNear(ZemuMath::BezierCubic(1.0f, 5.0f, -2.0f, 4.0f, t)));
        EXPECT_THAT(ZemuMath::DeCasteljau(t, flat),
                    IsNear(ZemuMath::BezierCubic(Vector2(P0), Vector2(P1), Vector2(P2), Vector2(P3), t)));
        EXPECT_THAT(ZemuMath::DeCasteljau(t, points), IsNear(ZemuMath::BezierCubic(P0, P1, P2, P3, t)));
    }
    EXPECT_EQ(heights, heightsBefore);
    EXPECT_EQ(points, pointsBefore);
    EXPECT_THAT(ZemuMath::DeCasteljau(0.7f, std::vector<float>{3.5f}), IsNear(3.5f));
    EXPECT_THAT(ZemuMath::DeCasteljau(0.7f, std::vector<float>{}), IsNear(0.0f));
    EXPECT_THAT(ZemuMath::DeCasteljau(0.7f, std::vector<Vector3>{}), IsNear(Vector3::Zero()));
}

// The four heights define the curve, value is the height to look for and root the t where it lies.
struct RootCase
{
    const char* name;
    float p0, p1, p2, p3;
    float value;
    float root;
};

TEST(ZemuMathBezier, BezierCubicRootFindsTheParameterOfAValue)
{
    // The arch has height 3t(1 - t), which is 0.5 at about 0.211 and 0.789; the earlier t is
    // wanted. Evenly spaced heights make the cubic and quadratic terms vanish, so the straight
    // lines can't be solved as a true cubic, and the nearly straight one tests a tiny leading
    // term. A value the curve doesn't reach gives 0, as does a constant curve.
    const RootCase cases[] = {
        {"symmetric curve, three roots", 0, 0.2f, 0.8f, 1, 0.5f, 0.5f},
        {"hand-computed point of it", 0, 0.2f, 0.8f, 1, 0.2125f, 0.25f},
        {"one real root", 0, 0.6f, 0.2f, 1, 0.425f, 0.5f},
        {"value 0 returns p0", 0, 0.2f, 0.8f, 1, 0, 0},
        {"value 1 returns p3", 0, 0.2f, 0.8f, 1, 1, 1},
        {"value above the curve", 0, 0.2f, 0.8f, 1, 1.5f, 0},
        {"value below the curve", 0, 0.2f, 0.8f, 1, -0.5f, 0},
        {"straight line from 0 to 1", 0, 1.0f / 3, 2.0f / 3, 1, 0.3f, 0.3f},
        {"straight line beyond 1", 0, 1, 2, 3, 1.5f, 0.5f},
        {"nearly straight line", 0, 1.0f / 3 + 1e-6f, 2.0f / 3, 1, 0.37f, 0.37f},
        {"quadratic arch, earlier root", 0, 1, 1, 0, 0.5f, 0.21132487f},
        {"constant curve", 2, 2, 2, 2, 0.5f, 0},
    };
    for (const RootCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        float root = ZemuMath::BezierCubicRoot(c.p0, c.p1, c.p2, c.p3, c.value);
        EXPECT_THAT(root, IsNear(c.root, 1e-5f));
    }
}

} // namespace
