/*
 * Tests the easing curves and the functions built on them: applying a curve to t, interpolating
 * numbers, vectors, colours and rotations, going there and back, and recovering t from a value.
 * One shared table of curves drives the tests of end points and overshoot, and the later tests
 * combine a few curves with each type. The recurring rule is that t is clamped before easing but
 * the eased value isn't, so some curves run past the target. How that is stored depends on the
 * type: floats keep it, integers round it and Color32 cuts it to its range.
 */
#include "engine/diagnostics/LogCapture.h"
#include "engine/math/Mathf.h"
#include "framework/core/math/ZemuMath.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Zemu::InterpolationType;
using Zemu::IntRounding;
using Zemu::Helpers::ZemuMath;

namespace
{

using enum Zemu::InterpolationType;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Makes values outside the enum's members, which the curve functions must survive with a warning.
InterpolationType NotAMember(int value)
{
    return static_cast<InterpolationType>(value);
}

// Describes a curve by its value halfway and its extremes. Mirrored pairs add up to 1 at the half,
// for example Squared 0.25 and InverseSquared 0.75, or EaseInBack 0.2 and EaseOutBack 0.8.
struct CurveCase
{
    InterpolationType type;
    float atHalf;
    float lowest; // over 0..1
    float highest;
};

// The values at 0.5 and the overshoot of every curve.
const CurveCase CURVES[] = {
    {Linear, 0.5f, 0, 1},
    {Smooth, 0.5f, 0, 1},
    {Smoother, 0.5f, 0, 1},
    {Squared, 0.25f, 0, 1},
    {InverseSquared, 0.75f, 0, 1},
    {Cubic, 0.125f, 0, 1},
    {InverseCubic, 0.875f, 0, 1},
    {Quartic, 0.0625f, 0, 1},
    {InverseQuartic, 0.9375f, 0, 1},
    {Sin, 0.70710678f, 0, 1},
    {InverseSin, 0.29289322f, 0, 1},
    {EaseInBack, 0.2f, -0.205f, 1},
    {EaseOutBack, 0.8f, 0, 1.205f},
    {EaseInOutBack, 0.5f, -0.207f, 1.207f},
    {InElastic, 0.1875f, -0.355f, 1},
    {OutElastic, 0.8125f, 0, 1.355f},
    {InBounce, 0.234375f, 0, 1},
    {OutBounce, 0.765625f, 0, 1},
};

// An unhandled curve logs a warning, so the empty capture at the end shows that the table's curves
// are all implemented.
TEST(ZemuMath, EveryCurveRunsFromZeroToOneThroughItsHalfwayValue)
{
    LogCapture capture;
    for (const CurveCase& curve : CURVES)
    {
        SCOPED_TRACE(Engine::EnumInfo::ToString(curve.type));
        EXPECT_THAT(ZemuMath::ApplyLerp(0.0f, curve.type), IsNear(0.0f, 1e-6f));
        EXPECT_THAT(ZemuMath::ApplyLerp(0.5f, curve.type), IsNear(curve.atHalf, 1e-6f));
        EXPECT_THAT(ZemuMath::ApplyLerp(1.0f, curve.type), IsNear(1.0f, 1e-6f));
    }
    EXPECT_THAT(capture.Messages(), IsEmpty());
}

// Samples each curve at 10001 points. Starting both extremes at 0 is correct because each curve
// passes through 0 there. Curves without overshoot must stay within 0 and 1.
TEST(ZemuMath, OnlyBackAndElasticCurvesOvershoot)
{
    for (const CurveCase& curve : CURVES)
    {
        SCOPED_TRACE(Engine::EnumInfo::ToString(curve.type));
        float lowest = 0.0f;
        float highest = 0.0f;
        for (int step = 0; step <= 10000; ++step)
        {
            float value = ZemuMath::ApplyLerp(step / 10000.0f, curve.type);
            lowest = Mathf::Min(lowest, value);
            highest = Mathf::Max(highest, value);
        }
        EXPECT_THAT(lowest, IsNear(curve.lowest, 1e-3f));
        EXPECT_THAT(highest, IsNear(curve.highest, 1e-3f));
    }
}

// The In and Out forms mirror each other: EaseInBack reaches -0.205 at 0.18, so EaseOutBack
// reaches 1 + 0.205 at 1 - 0.18. A curve is flat where it turns, so a t given to two decimals is
// close enough for this tolerance.
TEST(ZemuMath, OvershootPeaksLieWhereTheCurvesTurn)
{
    struct Peak
    {
        InterpolationType type;
        float t;
        float value;
    };
    const Peak peaks[] = {
        {EaseInBack, 0.18f, -0.205f},
        {EaseOutBack, 0.82f, 1.205f},
        {InElastic, 0.83f, -0.355f},
        {OutElastic, 0.17f, 1.355f},
    };
    for (const Peak& peak : peaks)
    {
        SCOPED_TRACE(Engine::EnumInfo::ToString(peak.type));
        EXPECT_THAT(ZemuMath::ApplyLerp(peak.t, peak.type), IsNear(peak.value, 2e-3f));
    }
}

TEST(ZemuMath, ApplyLerpClampsTButTheUnclampedFormDoesNot)
{
    struct Case
    {
        float actual;
        float expected;
    };
    // EaseOutBack at 3 must give exactly its end value, not a point beyond it. The unclamped form
    // continues the formula, so Squared at 2 is 4, but InBounce still ends at 0 and 1 outside the
    // range.
    const Case cases[] = {
        {ZemuMath::ApplyLerp(-0.5f, Linear), 0.0f},
        {ZemuMath::ApplyLerp(1.5f, Linear), 1.0f},
        {ZemuMath::ApplyLerp(3.0f, EaseOutBack), 1.0f},
        {ZemuMath::ApplyLerpUnclamped(1.5f, Linear), 1.5f},
        {ZemuMath::ApplyLerpUnclamped(2.0f, Squared), 4.0f},
        {ZemuMath::ApplyLerpUnclamped(0.25f, InBounce), 1.0f - ZemuMath::ApplyLerp(0.75f, OutBounce)},
        {ZemuMath::ApplyLerpUnclamped(-1.0f, InBounce), 0.0f},
        {ZemuMath::ApplyLerpUnclamped(2.0f, InBounce), 1.0f},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_THAT(cases[i].actual, IsNear(cases[i].expected, 1e-6f));
    }
}

TEST(ZemuMath, OutBounceFollowsItsFourParabolas)
{
    struct Case
    {
        float t;
        float expected;
    };
    // The first parabola is 7.5625 * t^2: 0.3025 at 0.2 and exactly 1 at the joint 1 / 2.75. The
    // other three values lie on the smaller bounces that follow. InBounce is checked on the same
    // rows as 1 minus the value at 1 - t.
    const Case cases[] = {
        {0.2f, 0.3025f}, {1.0f / 2.75f, 1.0f}, {0.5f, 0.765625f}, {0.8f, 0.94f}, {0.95f, 0.98453125f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        EXPECT_THAT(ZemuMath::ApplyLerp(c.t, OutBounce), IsNear(c.expected, 1e-5f));
        EXPECT_THAT(ZemuMath::ApplyLerp(1.0f - c.t, InBounce), IsNear(1.0f - c.expected, 1e-5f));
    }
}

TEST(ZemuMath, ValuesThatAreNoCurveWarnAndReturnTheInput)
{
    struct Case
    {
        // Stored as a function so that the call runs inside the loop, after the capture exists.
        // Calling it while the table is built would log too early to be seen.
        std::function<float()> call;
        float expected;
        std::string warning;
    };
    const std::string noInverse = "' is not supported for inverse lerp.";
    // An unknown curve acts as linear, but the clamp still applies: 7 becomes 1 in the clamped
    // form and stays 7 in the unclamped one. The inverse tells two cases apart, a number that is
    // no member and a known curve that has no inverse, each with its own message.
    const Case cases[] = {
        {[] { return ZemuMath::ApplyLerp(0.5f, NotAMember(15)); }, 0.5f,
         "Unhandled LerpType '15' requested!"},
        {[] { return ZemuMath::ApplyLerp(7.0f, NotAMember(15)); }, 1.0f,
         "Unhandled LerpType '15' requested!"},
        {[] { return ZemuMath::ApplyLerpUnclamped(7.0f, NotAMember(-1)); }, 7.0f,
         "Unhandled LerpType '-1' requested!"},
        {[] { return ZemuMath::Lerp(0.0f, 10.0f, 0.3f, NotAMember(27)); }, 3.0f,
         "Unhandled LerpType '27' requested!"},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, NotAMember(11)); }, 0.3f,
         "Unhandled LerpType '11' requested!"},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, Smoother); }, 0.3f,
         "Interpolation type 'Smoother" + noInverse},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, EaseInBack); }, 0.3f,
         "Interpolation type 'EaseInBack" + noInverse},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, EaseOutBack); }, 0.3f,
         "Interpolation type 'EaseOutBack" + noInverse},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, EaseInOutBack); }, 0.3f,
         "Interpolation type 'EaseInOutBack" + noInverse},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, InElastic); }, 0.3f,
         "Interpolation type 'InElastic" + noInverse},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, OutElastic); }, 0.3f,
         "Interpolation type 'OutElastic" + noInverse},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, InBounce); }, 0.3f,
         "Interpolation type 'InBounce" + noInverse},
        {[] { return ZemuMath::ApplyInverseLerp(0.3f, OutBounce); }, 0.3f,
         "Interpolation type 'OutBounce" + noInverse},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.warning);
        LogCapture capture;
        EXPECT_FLOAT_EQ(c.call(), c.expected);
        EXPECT_THAT(capture.Messages(LogLevel::Warning), ElementsAre(c.warning));
        // Exactly one entry of any level is allowed, and it refers to no object.
        EXPECT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Entries()[0].context, nullptr);
    }
}

// Applying Squared n times raises t to the power 2^n, so 0.3 applied twice is 0.3^4 = 0.0081. Zero
// or negative counts return t unchanged.
TEST(ZemuMath, ApplyLerpRepeatedlyAppliesTheCurveAtMostTwentyTimes)
{
    struct Case
    {
        float t;
        int repeats;
        float expected;
    };
    // So close to 1 that the result still differs clearly from 0 after 20 squarings. Without the
    // limit, 25 of them would give about e^-4 = 0.018 instead of 0.8825, so the last row shows the
    // cap at work.
    constexpr float justBelowOne = 1.0f - 1.0f / (1 << 23);
    const Case cases[] = {
        {0.3f, -3, 0.3f},
        {0.3f, 0, 0.3f},
        {0.3f, 2, 0.0081f},
        {justBelowOne, 20, 0.8825f}, // (1 - 2^-23)^(2^20) = e^(-1/8)
        {justBelowOne, 25, 0.8825f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.repeats);
        EXPECT_THAT(ZemuMath::ApplyLerpRepeatedly(c.t, Squared, c.repeats), IsNear(c.expected, 1e-3f));
    }
}

TEST(ZemuMath, ApplyRoundingRoundsHalvesToEvenAndSaturates)
{
    struct Case
    {
        float value;
        IntRounding rounding;
        int expected;
    };
    // Converting NaN or a float outside the int range is undefined in C++, so these have fixed
    // results: NaN gives 0, and large or infinite values stop at INT_MAX or INT_MIN. Regular sends
    // halves to the even neighbour, 2.5 to 2 and 3.5 to 4. Floor and Ceiling follow the sign, so
    // -2.5 gives -3 and -2.
    const Case cases[] = {
        {2.5f, IntRounding::Regular, 2},
        {3.5f, IntRounding::Regular, 4},
        {-2.5f, IntRounding::Regular, -2},
        {2.6f, IntRounding::Regular, 3},
        {2.5f, IntRounding::Floor, 2},
        {-2.5f, IntRounding::Floor, -3},
        {2.5f, IntRounding::Ceiling, 3},
        {-2.5f, IntRounding::Ceiling, -2},
        {2.5f, static_cast<IntRounding>(9), 2},
        {NaN, IntRounding::Regular, 0},
        {NaN, IntRounding::Floor, 0},
        {NaN, IntRounding::Ceiling, 0},
        {1e10f, IntRounding::Regular, INT_MAX},
        {1e10f, IntRounding::Floor, INT_MAX},
        {-1e10f, IntRounding::Ceiling, INT_MIN},
        {Mathf::Infinity, IntRounding::Ceiling, INT_MAX},
        {Mathf::NegativeInfinity, IntRounding::Regular, INT_MIN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.value << " rounding " << static_cast<int>(c.rounding));
        EXPECT_EQ(ZemuMath::ApplyRounding(c.value, c.rounding), c.expected);
    }
    // Vectors are rounded one component at a time with the same rules, including those for NaN and
    // large values.
    EXPECT_EQ(ZemuMath::ApplyRounding(Vector2(2.5f, -0.5f), IntRounding::Ceiling), Vector2Int(3, 0));
    EXPECT_EQ(ZemuMath::ApplyRounding(Vector3(2.5f, NaN, 1e10f), IntRounding::Regular),
              Vector3Int(2, 0, INT_MAX));
}

TEST(ZemuMath, IntegerLerpRoundsTheEasedValue)
{
    struct Case
    {
        int from;
        int to;
        float t;
        InterpolationType type;
        IntRounding rounding;
        int expected;
    };
    // The curve is applied first and the result rounded afterwards: EaseOutBack at 0.75 is
    // 1.18125, so 0 to 100 gives 118.125 and then 118, beyond the target. From INT_MIN to INT_MAX
    // the distance doesn't fit into an int, so the end value comes out right only if it's
    // calculated in a wider type.
    const Case cases[] = {
        {0, 5, 0.5f, Linear, IntRounding::Regular, 2},
        {0, 5, 0.5f, Linear, IntRounding::Floor, 2},
        {0, 5, 0.5f, Linear, IntRounding::Ceiling, 3},
        {0, 3, 0.5f, Linear, IntRounding::Regular, 2},
        {0, 100, 0.75f, EaseOutBack, IntRounding::Regular, 118},
        {INT_MIN, INT_MAX, 1.0f, Linear, IntRounding::Regular, INT_MAX},
        {INT_MAX, INT_MIN, 1.0f, Linear, IntRounding::Regular, INT_MIN},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " at " << c.t);
        EXPECT_EQ(ZemuMath::Lerp(c.from, c.to, c.t, c.type, c.rounding), c.expected);
    }
    // Leaving out curve and rounding means Smooth and Regular, so 1.5625 becomes 2.
    EXPECT_EQ(ZemuMath::Lerp(0, 10, 0.25f), 2); // Smooth: 1.5625
    EXPECT_EQ(ZemuMath::Lerp(Vector2Int(0, 0), Vector2Int(5, 3), 0.5f, Linear, IntRounding::Ceiling),
              Vector2Int(3, 2));
    EXPECT_EQ(ZemuMath::Lerp(Vector3Int(0, 0, 10), Vector3Int(5, 3, 0), 0.5f, Linear), Vector3Int(2, 2, 5));
}

// At t = 2 the linear form stops at 20, but EaseOutBack at 0.75 gives 10 + 10 * 1.18125 = 21.8125,
// because only t is clamped. Color keeps its overshoot too, with channels above 1.
TEST(ZemuMath, LerpClampsTThenEasesAndMayOvershoot)
{
    EXPECT_FLOAT_EQ(ZemuMath::Lerp(10.0f, 20.0f, 2.0f, Linear), 20.0f);
    EXPECT_FLOAT_EQ(ZemuMath::Lerp(10.0f, 20.0f, -1.0f, Linear), 10.0f);
    EXPECT_THAT(ZemuMath::Lerp(10.0f, 20.0f, 0.75f, EaseOutBack), IsNear(21.8125f, 1e-5f));
    EXPECT_THAT(ZemuMath::Lerp(0.0f, 10.0f, 0.25f), IsNear(1.5625f, 1e-6f));
    EXPECT_THAT(ZemuMath::Lerp(Vector2(0, 10), Vector2(10, 0), 0.25f), IsNear(Vector2(1.5625f, 8.4375f)));
    EXPECT_THAT(ZemuMath::Lerp(Vector3(0, 0, 0), Vector3(10, 20, -10), 0.75f, EaseOutBack),
                IsNear(Vector3(11.8125f, 23.625f, -11.8125f)));
    EXPECT_EQ(ZemuMath::Lerp(Color(0, 0, 0, 0), Color(1, 0.5f, 1, 1), 0.75f, EaseOutBack),
              Color(1.18125f, 0.590625f, 1.18125f, 1.18125f));
}

TEST(ZemuMath, RotationLerpIsNormalisedAndTakesTheShorterWay)
{
    Quaternion quarter = Quaternion::Euler(0, 0, 90);
    Quaternion halfway = ZemuMath::Lerp(Quaternion::Identity(), quarter, 0.5f, Linear);
    EXPECT_THAT(halfway, IsNear(Quaternion::Euler(0, 0, 45)));
    // Negating all four components describes the same rotation. A plain blend towards it would
    // take the long way round, so the result must match the one for the original sign.
    Quaternion flipped(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
    EXPECT_THAT(ZemuMath::Lerp(Quaternion::Identity(), flipped, 0.5f, Linear), IsNear(halfway));
    // Overshoot blends past the target, which would change the quaternion's length. A dot product
    // of 1 with itself shows that it was normalised again.
    Quaternion overshot = ZemuMath::Lerp(Quaternion::Identity(), quarter, 0.75f, EaseOutBack);
    EXPECT_NEAR(Quaternion::Dot(overshot, overshot), 1.0f, 1e-5f);
}

TEST(ZemuMath, Color32LerpTruncatesAndClampsEachChannel)
{
    struct Case
    {
        Color32 from;
        Color32 to;
        float t;
        InterpolationType type;
        Color32 expected;
    };
    // Fractions are dropped, not rounded: 10 * 1.18125 = 11.8125 gives 11. Results outside 0 to
    // 255 stop at the limit and don't wrap round, so 255 * 1.18125 gives 255. EaseInBack at 0.18
    // is about -0.205, which moves backwards first: from 100 towards 200 it gives 79, and from 10
    // towards 200 it goes below zero and gives 0.
    const Case cases[] = {
        {{0, 0, 0, 0}, {255, 255, 101, 3}, 0.5f, Linear, {127, 127, 50, 1}},
        {{0, 0, 0, 0}, {200, 100, 255, 10}, 0.75f, EaseOutBack, {236, 118, 255, 11}},
        {{255, 250, 40, 0}, {0, 0, 200, 255}, 0.75f, EaseOutBack, {0, 0, 229, 255}},
        {{100, 200, 0, 0}, {200, 10, 0, 0}, 0.18f, EaseInBack, {79, 238, 0, 0}},
        {{10, 245, 0, 0}, {200, 10, 0, 0}, 0.18f, EaseInBack, {0, 255, 0, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(ZemuMath::Lerp(c.from, c.to, c.t, c.type), c.expected);
    }
}

// The first half of t runs to the target at double speed and the second half runs back, so t = 1
// ends at the start value. With two curves, the first shapes the way there and the second the way
// back. At 0.25 with Squared the doubled t is 0.5, giving 0.25 and thus 2.5; at 0.75 the Linear
// second curve gives 0.5 and thus 5.
TEST(ZemuMath, MirrorLerpGoesThereAndBack)
{
    struct Case
    {
        float t;
        float expected;
    };
    const Case linear[] = {{0.0f, 0.0f}, {0.25f, 5.0f}, {0.5f, 10.0f}, {0.75f, 5.0f}, {1.0f, 0.0f}};
    for (const Case& c : linear)
    {
        SCOPED_TRACE(c.t);
        EXPECT_THAT(ZemuMath::MirrorLerp(0.0f, 10.0f, c.t, Linear), IsNear(c.expected, 1e-5f));
    }
    EXPECT_THAT(ZemuMath::MirrorLerp(0.0f, 10.0f, 0.125f), IsNear(1.5625f, 1e-5f));
    EXPECT_THAT(ZemuMath::MirrorLerp(0.0f, 10.0f, 0.25f, Squared, Linear), IsNear(2.5f, 1e-5f));
    EXPECT_THAT(ZemuMath::MirrorLerp(0.0f, 10.0f, 0.75f, Squared, Linear), IsNear(5.0f, 1e-5f));
    EXPECT_THAT(ZemuMath::ApplyMirrorLerp(0.75f, Linear, Squared), IsNear(0.25f, 1e-6f));
    EXPECT_THAT(ZemuMath::MirrorLerp(Vector2(0, 0), Vector2(10, 20), 0.75f, Linear, Squared),
                IsNear(Vector2(2.5f, 5.0f)));
    EXPECT_THAT(ZemuMath::MirrorLerp(Vector3(0, 0, 0), Vector3(10, 20, 30), 0.25f, Linear),
                IsNear(Vector3(5, 10, 15)));
    EXPECT_THAT(ZemuMath::MirrorLerp(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 1.0f),
                IsNear(Quaternion::Identity()));
    EXPECT_EQ(ZemuMath::MirrorLerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 0.25f, Linear),
              Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(ZemuMath, InverseCurvesUndoTheirCurves)
{
    // Only these curves have an inverse; the others warn and return their input.
    const InterpolationType invertible[] = {Linear, Smooth,       Squared, InverseSquared,
                                            Cubic,  InverseCubic, Quartic, InverseQuartic,
                                            Sin,    InverseSin};
    const float ts[] = {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 0.95f, 1.0f};
    LogCapture capture;
    for (InterpolationType type : invertible)
    {
        for (float t : ts)
        {
            SCOPED_TRACE(testing::Message() << Engine::EnumInfo::ToString(type) << " at " << t);
            // The tolerance is wide because flat stretches magnify float errors. InverseQuartic at
            // 0.95 is 0.99999375, so close to 1 that few float steps remain to tell neighbouring t
            // apart.
            EXPECT_THAT(ZemuMath::ApplyInverseLerp(ZemuMath::ApplyLerp(t, type), type), IsNear(t, 1e-3f));
        }
    }
    EXPECT_THAT(ZemuMath::ApplyInverseLerp(0.15625f, Smooth), IsNear(0.25f, 1e-6f));
    EXPECT_THAT(capture.Messages(), IsEmpty());
}

TEST(ZemuMath, InverseLerpFindsTheEasedPositionOfAValue)
{
    // Equal end points leave no distance to divide by, so the answer is fixed at 0 for values
    // below, on and above them.
    for (float value : {-5.0f, 2.0f, 7.0f})
    {
        EXPECT_EQ(ZemuMath::InverseLerp(2.0f, 2.0f, value, Linear), 0.0f);
    }
    // The linear position 2.5 / 10 = 0.25 goes through the inverse of Squared and gives 0.5.
    EXPECT_THAT(ZemuMath::InverseLerp(0.0f, 10.0f, 2.5f, Squared), IsNear(0.5f, 1e-6f));
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(0.0f, 10.0f, 20.0f, Linear), 1.0f);
    // The last argument set to true lifts the clamp, so 20 on a range of 10 gives 2.
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(0.0f, 10.0f, 20.0f, Linear, true), 2.0f);
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(0.0f, 10.0f, -5.0f, Linear), 0.0f);
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(10.0f, 0.0f, 2.5f, Linear), 0.75f);
    EXPECT_THAT(ZemuMath::InverseLerp(0.0f, 10.0f, ZemuMath::Lerp(0.0f, 10.0f, 0.3f, Cubic), Cubic),
                IsNear(0.3f, 1e-5f));
}

// The point is projected on the line: (5, 7) against (10, 0) gives 50 / 100 = 0.5, and the
// distance from the line doesn't matter. Unlike the float version, these don't clamp by default;
// passing false turns the clamp on. Equal end points give 0.
TEST(ZemuMath, VectorInverseLerpProjectsOnTheLineAndClampsOnlyOnRequest)
{
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(Vector2(0, 0), Vector2(10, 0), Vector2(5, 7)), 0.5f);
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(Vector2(0, 0), Vector2(10, 0), Vector2(20, 3)), 2.0f);
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(Vector2(0, 0), Vector2(10, 0), Vector2(20, 3), false), 1.0f);
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(Vector2(0, 0), Vector2(10, 0), Vector2(-10, 3), false), 0.0f);
    EXPECT_FLOAT_EQ(ZemuMath::InverseLerp(Vector3(1, 1, 1), Vector3(1, 1, 5), Vector3(9, -4, 2)), 0.25f);
    EXPECT_EQ(ZemuMath::InverseLerp(Vector2(3, 3), Vector2(3, 3), Vector2(5, 7)), 0.0f);
    EXPECT_EQ(ZemuMath::InverseLerp(Vector3(3, 3, 3), Vector3(3, 3, 3), Vector3(5, 7, 1)), 0.0f);
}

TEST(ZemuMath, BezierEvaluatesHeightsInBernsteinForm)
{
    // Here fewer than two heights give 0, even a single 3, whereas the form over Vector3 points
    // returns a lone point itself. This form doesn't clamp t either.
    EXPECT_EQ(ZemuMath::Bezier(0.4f, std::span<const float>()), 0.0f);
    EXPECT_EQ(ZemuMath::Bezier(0.4f, {3.0f}), 0.0f);
    EXPECT_THAT(ZemuMath::Bezier(0.3f, {2.0f, 6.0f}), IsNear(3.2f, 1e-6f));
    EXPECT_THAT(ZemuMath::Bezier(2.0f, {0.0f, 1.0f}), IsNear(2.0f, 1e-6f));
    EXPECT_THAT(ZemuMath::Bezier(0.5f, {0.0f, 1.0f, 0.0f}), IsNear(0.5f, 1e-6f));
    const std::vector<float> line = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
    for (float t : {0.0f, 0.3f, 0.7f, 1.0f})
    {
        SCOPED_TRACE(t);
        // Evenly spaced heights from 0 to 1 give back t whatever the degree, so degrees 1 to 10
        // can be checked without tables of expected values.
        for (size_t degree = 1; degree < line.size(); ++degree)
        {
            std::vector<float> heights;
            for (size_t i = 0; i <= degree; ++i)
            {
                heights.push_back(static_cast<float>(i) / static_cast<float>(degree));
            }
            EXPECT_THAT(ZemuMath::Bezier(t, heights), IsNear(t, 1e-5f)) << "degree " << degree;
        }
        EXPECT_THAT(ZemuMath::BezierCubicLerp(t, 1.0f / 3, 2.0f / 3), IsNear(t, 1e-6f));
        EXPECT_THAT(ZemuMath::BezierQuarticLerp(t, 0.25f, 0.5f, 0.75f), IsNear(t, 1e-6f));
    }
    // The Lerp forms take only the inner heights; the ends are fixed at 0 and 1. At 0.5 the
    // quartic weights are 1, 4, 6, 4, 1 over 16, so 4/16 + 1/16 = 0.3125. The cubic below gives 2
    // * 3/8 + 1/8 = 0.875.
    EXPECT_THAT(ZemuMath::BezierQuarticLerp(0.5f, 1.0f, 0.0f, 0.0f), IsNear(0.3125f, 1e-6f));
    EXPECT_THAT(ZemuMath::BezierCubicLerp(0.5f, 2.0f, 0.0f), IsNear(0.875f, 1e-6f));
}

} // namespace
