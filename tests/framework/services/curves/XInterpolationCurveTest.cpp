/*
 * Checks curves that ease through points in the unit square and map the result onto a range from
 * one value to another. Many tests build a curve from stored JSON, because that admits unsorted,
 * missing or out-of-range points that TryAddPoint would refuse or clamp. Others edit points by
 * index or by x, copy curves, or combine one curve per axis for vectors. The last one loads a
 * curve held in a data asset.
 */
#include "framework/services/curves/SO_XInterpolationCurve.h"
#include "framework/services/curves/XFixedCurveAttribute.h"
#include "framework/services/curves/XInterpolationCurve.h"
#include "framework/services/curves/XInterpolationCurve2D.h"
#include "framework/services/curves/XInterpolationCurve3D.h"

#include "framework/services/registration/ZemuServicesTypes.h"

#include "engine/files/DataAsset.h"
#include "engine/reflection/TypeInfo.h"
#include "support/EngineMatchers.h"
#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using Zemu::FloatRange;
using Zemu::InterpolationType;
using Zemu::Curves::XInterpolationCurve;
using CurvePoint = Zemu::Curves::XInterpolationCurve::CurvePoint;

namespace
{

struct StoredPoint
{
    float x;
    float y;
    InterpolationType interpolation = InterpolationType::Linear;
};

/// A curve from 0 to 1 whose points are stored in the given order, as a scene file may hold them.
XInterpolationCurve Loaded(const std::vector<StoredPoint>& points)
{
    // With a range from 0 to 1 the sampled value equals the eased y, so the expected numbers can
    // be read straight from the points.
    nlohmann::json stored = {{"from", 0}, {"to", 1}, {"_points", nlohmann::json::array()}};
    for (const StoredPoint& point : points)
        stored["_points"].push_back(
            {{"_pos", {point.x, point.y}}, {"interpolation", static_cast<int>(point.interpolation)}});
    return StoredFields::Read<XInterpolationCurve>(stored);
}

/// The text of the Error that call throws, or "no error".
template <class Error, class Call>
std::string ThrownText(Call&& call)
{
    // An exception of a different type is not caught here and fails the calling test.
    try
    {
        call();
    }
    catch (const Error& error)
    {
        return error.what();
    }
    return "no error";
}

struct SampleCase
{
    std::string name;
    std::vector<StoredPoint> points;
    float t;
    float expected;
};

class XInterpolationCurveSampling : public testing::TestWithParam<SampleCase>
{
};

TEST_P(XInterpolationCurveSampling, SamplesTheEasedSegmentAtT)
{
    XInterpolationCurve curve = Loaded(GetParam().points);
    EXPECT_NEAR(curve.Sample(GetParam().t), GetParam().expected, 1e-6f);
}

const std::vector<StoredPoint> DEFAULT_POINTS = {{0, 0}, {1, 1}};
const std::vector<StoredPoint> INNER_POINT = {{0, 0}, {0.5f, 0.8f}, {1, 1}};

// AfterAnInnerPoint: 0.75 lies half way from (0.5, 0.8) to (1, 1), which gives 0.9. With two
// points at x = 0.5 the first counts, also for the segment after it; easing on from 0.2 would give
// 0.6. Past a last point at (0.8, 0.4) the curve heads for (1, 1), so 0.9 gives 0.7. The easing of
// a segment comes from the point at its start: squared at 0.5 is 0.25.
INSTANTIATE_TEST_SUITE_P(
    Points, XInterpolationCurveSampling,
    testing::Values(
        SampleCase{"DefaultQuarter", DEFAULT_POINTS, 0.25f, 0.25f},
        SampleCase{"BelowZeroAsZero", DEFAULT_POINTS, -0.3f, 0},
        SampleCase{"AboveOneAsOne", DEFAULT_POINTS, 1.7f, 1},
        SampleCase{"OnAnInnerPoint", INNER_POINT, 0.5f, 0.8f},
        SampleCase{"AfterAnInnerPoint", INNER_POINT, 0.75f, 0.9f},
        SampleCase{"PointsOutOfOrder", {{1, 1}, {0.5f, 0.8f}, {0, 0}}, 0.75f, 0.9f},
        SampleCase{"EqualXFirstTakesPart", {{0, 0}, {0.5f, 0.8f}, {0.5f, 0.2f}, {1, 1}}, 0.5f, 0.8f},
        SampleCase{"EqualXFirstEasesOn", {{0, 0}, {0.5f, 0.8f}, {0.5f, 0.2f}, {1, 1}}, 0.75f, 0.9f},
        SampleCase{"PastTheLastPointEasesToOne", {{0, 0}, {0.8f, 0.4f}}, 0.9f, 0.7f},
        SampleCase{"StartPointEasing", {{0, 0, InterpolationType::Squared}, {1, 1}}, 0.5f, 0.25f},
        SampleCase{"WithoutStartPointFromTheOrigin", {{0.5f, 1}, {1, 1}}, 0.25f, 0.5f},
        SampleCase{"EmptyListIsLinear", {}, 0.3f, 0.3f}),
    [](const auto& entry) { return entry.param.name; });

TEST(XInterpolationCurve, SampleMapsTheOutputOntoFromAndTo)
{
    XInterpolationCurve smooth = XInterpolationCurve::Smooth(10, 20);
    EXPECT_FLOAT_EQ(smooth.Sample(0.5f), 15);
    EXPECT_FLOAT_EQ(smooth.Sample(1), 20);
    XInterpolationCurve falling(FloatRange(8, 2));
    // The bounds 8 and 2 act as a range from 2 to 8: 2 + 0.25 * 6 = 3.5. Mapping from 8 down to 2
    // would give 6.5.
    EXPECT_FLOAT_EQ(falling.Sample(0.25f), 3.5f);
    EXPECT_EQ(XInterpolationCurve::Smoother().StartInterpolation(), InterpolationType::Smoother);
}

TEST(XInterpolationCurve, SamplingSortsTheStoredPoints)
{
    XInterpolationCurve curve = Loaded({{1, 1}, {0.5f, 0.8f}, {0, 0}});
    // Called for its side effect: sampling leaves the stored points themselves in x order.
    curve.Sample(0.1f);
    EXPECT_THAT(curve.GetXValues(), ElementsAre(0, 0.5f, 1));
}

TEST(XInterpolationCurve, PointsClampToTheUnitSquareAndPrintWithTwoDecimals)
{
    CurvePoint point(-1, 1.5f, InterpolationType::Smooth);
    EXPECT_EQ(point.ToString(), "(0.00, 1.00, Smooth)");
    point.SetPosition({0.25f, -3});
    EXPECT_EQ(point.ToString(), "(0.25, 0.00, Smooth)");
    XInterpolationCurve curve;
    curve.SetEndY(4);
    EXPECT_EQ(curve.EndY(), 1);
    // The stored y of 7 comes back as 1, so the limit holds for loaded points as well as for those
    // set in code.
    EXPECT_EQ(Loaded({{0, 0}, {0.5f, 7}, {1, 1}}).GetPoint(1)->Y(), 1);
}

TEST(XInterpolationCurve, AddsPointsInXOrderAndRefusesAnExistingX)
{
    XInterpolationCurve curve;
    EXPECT_TRUE(curve.TryAddPoint(0.5f, 0.8f, InterpolationType::Linear));
    EXPECT_TRUE(curve.TryAddPoint(0.3f, 0.1f, InterpolationType::Linear));
    EXPECT_FALSE(curve.TryAddPoint(0.5f, 0.2f, InterpolationType::Linear));
    EXPECT_FALSE(curve.TryAddPoint(-2, 0.2f, InterpolationType::Linear)); // clamped onto the start point
    EXPECT_THAT(curve.GetXValues(), ElementsAre(0, 0.3f, 0.5f, 1));
    // GetIndex looks for a point at exactly this x and gives -1 if there is none. The order is 0,
    // 0.3, 0.5, 1, so 0.5 is at index 2.
    EXPECT_EQ(curve.GetIndex(0.5f), 2);
    EXPECT_EQ(curve.GetIndex(0.4f), -1);
    EXPECT_EQ(curve.IndexOf(curve.GetPoint(0.3f)), 1);
    EXPECT_EQ(curve.GetPoint(2)->Y(), 0.8f);
}

TEST(XInterpolationCurve, StartAndEndPointsAreNeitherReturnedNorRemoved)
{
    XInterpolationCurve curve;
    curve.TryAddPoint(0.5f, 0.8f, InterpolationType::Linear);
    EXPECT_EQ(curve.GetPoint(0), nullptr);
    EXPECT_EQ(curve.GetPoint(2), nullptr);
    // The argument type picks the overload: an int is an index and a float is an x value. Here
    // 0.0f looks up the start point by x and is refused like index 0 above.
    EXPECT_EQ(curve.GetPoint(0.0f), nullptr);
    EXPECT_FALSE(curve.TryRemovePoint(0));
    EXPECT_FALSE(curve.TryRemovePoint(curve.PointAmount() - 1));
    EXPECT_FALSE(curve.TryRemovePoint(1.0f));
    EXPECT_FALSE(curve.TryRemovePoint(0.7f));
    EXPECT_TRUE(curve.TryRemovePoint(0.5f));
    EXPECT_EQ(curve.PointAmount(), 2);
    EXPECT_EQ(curve.IndexOf(nullptr), -1);
}

TEST(XInterpolationCurve, ArgumentErrorsNameTheArgument)
{
    XInterpolationCurve curve;
    // A typed null pointer is needed to select the constructor that takes a pointer.
    const XInterpolationCurve* missing = nullptr;
    EXPECT_EQ(ThrownText<std::invalid_argument>([&] { XInterpolationCurve copy(missing); }), "curve");
    // A negative index throws, whereas the indices of the end points give null or false.
    EXPECT_EQ(ThrownText<std::out_of_range>([&] { curve.GetPoint(-1); }), "index");
    EXPECT_EQ(ThrownText<std::out_of_range>([&] { curve.TryRemovePoint(-1); }), "index");
}

TEST(XInterpolationCurve, CopiesOwnTheirPoints)
{
    XInterpolationCurve original(2, 4, InterpolationType::Squared);
    original.TryAddPoint(0.5f, 0.8f, InterpolationType::Linear);
    XInterpolationCurve copy(&original);
    // Changing the original after the copy shows that the two don't share point objects.
    original.GetPoint(1)->SetY(0.1f);
    EXPECT_EQ(copy.GetPoint(1)->Y(), 0.8f);
    EXPECT_EQ(copy.from, 2);
    EXPECT_EQ(copy.StartInterpolation(), InterpolationType::Squared);
}

TEST(XInterpolationCurve, StoredListsOfFewerThanTwoPointsGetTheirEnds)
{
    EXPECT_EQ(Loaded({}).PointAmount(), 2);
    XInterpolationCurve single = Loaded({{0.4f, 0.5f}});
    // A single stored point gains an end at x = 1 but no start. Sampling at 0.2 is then half way
    // from the origin to (0.4, 0.5), which gives 0.25.
    EXPECT_THAT(single.GetXValues(), ElementsAre(0.4f, 1));
    EXPECT_FLOAT_EQ(single.Sample(0.2f), 0.25f);
}

TEST(XInterpolationCurve, AxisCurvesMapEachComponent)
{
    Zemu::Curves::XInterpolationCurve2D flat({0, 10}, {2, 20});
    EXPECT_THAT(flat.Sample(0.5f), IsNear(Vector2(1, 15)));
    Zemu::Curves::XInterpolationCurve3D deep({0, 10, -1}, {2, 20, -3});
    deep.ZCurve().SetStartInterpolation(InterpolationType::Squared);
    // The squared easing affects z alone: -1 + 0.25 * -2 = -1.5, while x and y stay linear at half
    // way.
    EXPECT_THAT(deep.Sample(0.5f), IsNear(Vector3(1, 15, -1.5f)));
}

TEST(XInterpolationCurve, AxisCurvesCarryTheFixedRangeHint)
{
    const FieldInfo* field = TypeInfo::Of<Zemu::Curves::XInterpolationCurve3D>().Field("_zCurve");
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->Attributes().size(), 1u);
    EXPECT_EQ(field->Attributes()[0].name, "XFixedCurve");
    EXPECT_EQ(field->Attributes()[0].argument, "0,1");
}

TEST(SO_XInterpolationCurve, SharesOneStoredCurve)
{
    // The type has to be registered before FromJson can find it by the name in the document.
    Zemu::RegisterZemuServicesTypes();
    Json document = {{"type", "Zemu.Curves.SO_XInterpolationCurve"},
                     {"fields", {{"_curve", {{"from", 5}, {"to", 9}}}}}};
    Result<std::unique_ptr<DataAsset>> asset = DataAsset::FromJson(document, "Fade");
    ASSERT_TRUE(asset);
    // This pointer borrows from the asset, which keeps ownership and must outlive it.
    auto* shared = dynamic_cast<Zemu::Curves::SO_XInterpolationCurve*>(asset.Value().get());
    ASSERT_NE(shared, nullptr);
    // The document stores no points, so the curve is linear: 5 + 0.5 * 4 = 7.
    EXPECT_FLOAT_EQ(shared->Curve().Sample(0.5f), 7);
}

} // namespace
