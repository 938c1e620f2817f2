#include "framework/ui/splines/XBezierSpline.h"

#include "framework/core/extensions/RectTransformExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

#include "support/UiFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Engine::Vector3;
using namespace Zemu::UI::Splines;

namespace
{

/// A spline over the middle of an overlay canvas; points are placed relative to the canvas's centre, which
/// is where the line's local origin lies.
class XBezierSplineTest : public Support::UiFixture
{
protected:
    XBezierSplineTest()
    {
        Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
        canvasRect = canvasObject->ReplaceTransform<Engine::RectTransform>();
        canvasObject->AddComponent<Engine::Canvas>();
        Engine::SceneObject* lineObject = Engine::SceneObject::Create("Line", canvasObject);
        lineObject->ReplaceTransform<Engine::RectTransform>();
        spline = lineObject->AddComponent<XBezierSpline>();
    }

    /// A point at centre + at whose anchors lie at centre + left and centre + right.
    XBezierPoint* AddPoint(Vector3 at, Vector3 left, Vector3 right)
    {
        Vector3 centre = Centre();
        auto place = [&](const char* name, Vector3 offset)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, canvasRect->GetSceneObject());
            object->GetTransform()->SetPosition(centre + offset);
            return object;
        };
        auto* point = place("Point", at)->AddComponent<XBezierPoint>();
        point->leftAnchor = place("Left", left)->AddComponent<XBezierAnchor>();
        point->rightAnchor = place("Right", right)->AddComponent<XBezierAnchor>();
        spline->points.emplace_back(point);
        return point;
    }
    /// A straight chain along x through the given xs, anchors at a third and two thirds of each segment.
    void StraightChain(std::vector<float> xs)
    {
        for (std::size_t i = 0; i < xs.size(); ++i)
        {
            float before = i > 0 ? (xs[i] - xs[i - 1]) / 3 : 0;
            float after = i + 1 < xs.size() ? (xs[i + 1] - xs[i]) / 3 : 0;
            AddPoint({xs[i], 0, 0}, {xs[i] - before, 0, 0}, {xs[i] + after, 0, 0});
        }
    }
    Vector3 Centre() const
    {
        Engine::Rect rect = Zemu::Extensions::RectTransformExtensions::ToWorldSpaceRect(*canvasRect);
        return {rect.Center().x, rect.Center().y, 0};
    }
    /// The line's mesh built over a mesh of one stray vertex.
    std::vector<Engine::UIVertex> Mesh()
    {
        Engine::VertexHelper helper;
        helper.AddVert(Engine::UIVertex::Simple());
        spline->ModifyMesh(helper);
        return helper.Vertices();
    }

    Engine::RectTransform* canvasRect = nullptr;
    XBezierSpline* spline = nullptr;
};

/// Half the length of the test lines: 99 units give 8 samples on an overlay canvas (resolution 8 x 0.01).
constexpr float HALF = 49.5f;

MATCHER_P2(At, x, y, "")
{
    return std::abs(arg.position.x - x) < 1e-2f && std::abs(arg.position.y - y) < 1e-2f;
}

TEST_F(XBezierSplineTest, AChainOfFewerThanTwoPointsDrawsNothing)
{
    EXPECT_TRUE(Mesh().empty());
    AddPoint({0, 0, 0}, {-10, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(Mesh().empty());
}

TEST_F(XBezierSplineTest, AStraightChainIsSampledEvenlyAlongItsCurve)
{
    StraightChain({-HALF, HALF});
    std::vector<Vector3> positions;
    std::vector<Vector3> tangents;
    spline->SampleSpline(*canvasRect->GetSceneObject()->GetComponent<Engine::Canvas>(), positions, tangents);
    ASSERT_EQ(positions.size(), 8u);
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        EXPECT_NEAR(positions[i].x - Centre().x, -HALF + 2 * HALF / 7 * static_cast<float>(i), 0.05f) << i;
        EXPECT_NEAR(tangents[i].x, 1, 1e-4f);
    }
}

TEST_F(XBezierSplineTest, ASolidLineIsAStripTwiceItsThicknessWide)
{
    StraightChain({-HALF, HALF});
    std::vector<Engine::UIVertex> mesh = Mesh();
    ASSERT_EQ(mesh.size(), 7u * 6);
    EXPECT_THAT(mesh[0], At(-HALF, 5));
    EXPECT_THAT(mesh[1], At(-HALF, -5));
    EXPECT_THAT(mesh[5], At(-HALF + 2 * HALF / 7, -5));
    EXPECT_THAT(mesh.back(), At(HALF, -5));
    EXPECT_EQ(mesh[0].color, Engine::Color32(Engine::Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(mesh[0].normal, Vector3());
}

TEST_F(XBezierSplineTest, ATwoSegmentChainJoinsItsSegmentsAtTheInnerPoint)
{
    StraightChain({-HALF, 0, HALF});
    std::vector<Engine::UIVertex> mesh = Mesh();
    // Four samples per segment: three pairs each and the pair across the inner point, which ends where
    // the second segment starts.
    ASSERT_EQ(mesh.size(), 7u * 6);
    EXPECT_LT(mesh[3 * 6].position.x, 0);
    EXPECT_THAT(mesh[3 * 6 + 2], At(0, 5));
    EXPECT_THAT(mesh[3 * 6 + 5], At(0, -5));
    EXPECT_THAT(mesh[4 * 6], At(0, 5));
}

TEST_F(XBezierSplineTest, RoundCapsFanOutAtBothEndsOfTheLine)
{
    StraightChain({-HALF, HALF});
    spline->roundCaps = true;
    std::vector<Engine::UIVertex> mesh = Mesh();
    ASSERT_EQ(mesh.size(), 7u * 6 + 2 * 5 * 3);
    // The start cap turns from the upper edge at the first sample over the line's back end.
    EXPECT_THAT(mesh[6], At(-HALF, 0));
    EXPECT_THAT(mesh[7], At(-HALF, 5));
    EXPECT_THAT(mesh[8], At(-HALF - 5 * std::sin(0.785398f), 5 * std::cos(0.785398f)));
    EXPECT_THAT(mesh[6 + 3 + 2], At(-HALF - 5, 0));
    // The end cap turns from the lower edge at the last sample over the line's front end.
    EXPECT_THAT(mesh[mesh.size() - 15 + 1], At(HALF, -5));
    EXPECT_THAT(mesh[mesh.size() - 15 + 3 + 2], At(HALF + 5, 0));
}

TEST_F(XBezierSplineTest, ADashedLineDrawsSolidRunsAndSkipsGapsWithCapsPerDash)
{
    StraightChain({-HALF, HALF});
    spline->dashLine = true;
    std::vector<Engine::UIVertex> mesh = Mesh();
    // Pairs 1, 2, 4, 5 and 7 of the seven are drawn.
    ASSERT_EQ(mesh.size(), 5u * 6);
    float step = 2 * HALF / 7;
    EXPECT_THAT(mesh[12], At(-HALF + 3 * step, 5));
    EXPECT_THAT(mesh[24], At(-HALF + 6 * step, 5));
    spline->roundCaps = true;
    // Start and end caps for the two full dashes, a start cap and the line's end cap for the last one.
    EXPECT_EQ(Mesh().size(), 5u * 6 + 6 * 5 * 3);
}

TEST_F(XBezierSplineTest, CapSubdivisionSetsTheFansTriangles)
{
    struct Case
    {
        int capVertices;
        std::size_t triangles;
    };
    StraightChain({-HALF, HALF});
    spline->roundCaps = true;
    for (Case c : {Case{3, 5}, Case{1, 3}, Case{0, 2}})
    {
        spline->capVertices = c.capVertices;
        std::vector<Engine::UIVertex> mesh = Mesh();
        EXPECT_EQ(mesh.size(), 7u * 6 + 2 * c.triangles * 3) << c.capVertices;
        // The fan's last edge ends (capVertices + 2) steps of 180 / (capVertices + 1) degrees on.
        float degrees =
            static_cast<float>(c.capVertices + 2) * 180.0f / static_cast<float>(c.capVertices + 1);
        float radians = degrees * 0.017453292f;
        EXPECT_THAT(mesh[6 + c.triangles * 3 - 1], At(-HALF - 5 * std::sin(radians), 5 * std::cos(radians)));
    }
}

TEST_F(XBezierSplineTest, GuardsLeaveTheMeshEmptyOrUntouched)
{
    StraightChain({-HALF, 0, HALF});
    spline->parameterizationCycles = 0;
    EXPECT_TRUE(Mesh().empty());
    spline->parameterizationCycles = 4;
    spline->points[1]->rightAnchor = nullptr;
    EXPECT_EQ(Mesh().size(), 3u * 6);
    spline->points.emplace_back(nullptr);
    spline->solidSegments = 0;
    spline->dashLine = true;
    EXPECT_EQ(Mesh().size(), 2u * 6);
    canvasRect->SetLocalScale({0, 0, 0});
    EXPECT_TRUE(Mesh().empty());
    spline->SetEnabled(false);
    EXPECT_EQ(Mesh().size(), 1u);
}

} // namespace
