/*
 * Feeds control points to a curve sampler, advances one frame and checks the two-dimensional
 * samples left in newPoints. The samples cover the segment from the second control point to the
 * third, starting on the second and stopping one step short of the third. Input that gives no
 * curve, such as coinciding neighbours, too few points or no steps, has to leave the list empty.
 */
#include "framework/services/scene/Catmul.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using testing::IsEmpty;
using Zemu::Catmul;

namespace
{

/// A sampler over control points made at the given positions; one frame fills its samples.
class CatmulTest : public testing::Test
{
protected:
    // Gives each position a scene object of its own, because the sampler takes transforms. Points
    // from an earlier call are dropped from the list, but their objects stay in the scene.
    void SetPoints(const std::vector<Vector3>& positions)
    {
        catmul->points.clear();
        for (const Vector3& position : positions)
        {
            Transform* point = SceneObject::Create("Point")->GetTransform();
            point->SetPosition(position);
            catmul->points.emplace_back(point);
        }
    }

    // Declared first, so that it is built before the scene object below is created.
    Runtime runtime;
    Catmul* catmul = SceneObject::Create("Curve")->AddComponent<Catmul>();
};

TEST_F(CatmulTest, EvenlySpacedPointsOnALineGiveEvenSamplesOfTheMiddleSegment)
{
    // The shared z of 5 and the fifth point, which lies off the line, must not show in the result.
    // Ten steps of 0.1 run from x = 1 to x = 1.9; the end point x = 2 is left out.
    SetPoints({{0, 0, 5}, {1, 0, 5}, {2, 0, 5}, {3, 0, 5}, {9, 9, 9}});
    runtime.Advance(0.1);
    ASSERT_EQ(catmul->newPoints.size(), 10u);
    for (std::size_t i = 0; i < catmul->newPoints.size(); ++i)
        EXPECT_THAT(catmul->newPoints[i], IsNear(Vector2(1 + 0.1f * static_cast<float>(i), 0), 1e-5f));
}

TEST_F(CatmulTest, ACentripetalCurveStartsOnTheSecondPointAndBulgesBetweenItsNeighbours)
{
    SetPoints({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
    // With four steps, sample 2 lies halfway along the segment, at x = 1 + 2 / 4 = 1.5, and
    // samples 1 and 3 lie a quarter from either end.
    catmul->amountOfPoints = 4;
    runtime.Advance(0.1);
    ASSERT_EQ(catmul->newPoints.size(), 4u);
    EXPECT_THAT(catmul->newPoints[0], IsNear(Vector2(1, 1), 1e-5f));
    EXPECT_NEAR(catmul->newPoints[2].x, 1.5f, 1e-5f);
    EXPECT_GT(catmul->newPoints[2].y, 1);
    EXPECT_NEAR(catmul->newPoints[1].y, catmul->newPoints[3].y, 1e-5f); // symmetric about x = 1.5
}

struct DegenerateCase
{
    std::string name;
    std::vector<Vector3> points;
    float amountOfPoints;
};

class CatmulDegenerate : public CatmulTest, public testing::WithParamInterface<DegenerateCase>
{
};

TEST_P(CatmulDegenerate, MakesNoSamples)
{
    // A leftover sample is planted, so an empty list proves that the frame cleared it and not
    // merely that nothing ran.
    catmul->newPoints = {Vector2(7, 7)};
    SetPoints(GetParam().points);
    catmul->amountOfPoints = GetParam().amountOfPoints;
    runtime.Advance(0.1);
    EXPECT_THAT(catmul->newPoints, IsEmpty());
}

const std::vector<Vector3> LINE = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};

// The middle points of the first case differ in z alone, (1, 1, 0) against (1, 1, 5), and still
// count as coinciding because the curve is flat.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatmulDegenerate,
    testing::Values(DegenerateCase{"MiddlePointsCoincide", {{0, 0, 0}, {1, 1, 0}, {1, 1, 5}, {3, 0, 0}}, 10},
                    DegenerateCase{"FirstPointsCoincide", {{1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 10},
                    DegenerateCase{"LastPointsCoincide", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}}, 10},
                    DegenerateCase{"NoSteps", LINE, 0}, DegenerateCase{"NegativeSteps", LINE, -3},
                    DegenerateCase{"ThreePoints", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 10}),
    [](const auto& entry) { return entry.param.name; });

TEST_F(CatmulTest, AMissingPointMakesNoSamples)
{
    SetPoints(LINE);
    // The list keeps its four entries, so the number of points alone does not reveal that one of
    // them is gone.
    Object::Destroy(catmul->points[2]->GetSceneObject());
    runtime.Advance(0.1);
    EXPECT_THAT(catmul->newPoints, IsEmpty());
}

} // namespace
