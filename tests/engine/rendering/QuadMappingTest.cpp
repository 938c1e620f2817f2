/*
 * Checks when two triangles can be drawn as a plain copy of a picture's rectangle.
 * QuadMapping::Find takes six corners and gives a mapping of destination, source, orientation and
 * colour, or nothing when a copy could not show the same. Cut then narrows such a mapping to a
 * clip rectangle, and RectangleCorners reduces six corners to the four round the edge. The cases
 * share one destination and one source range where a mapping is expected, so they differ by
 * orientation alone.
 */
#include "engine/rendering/QuadMapping.h"

#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace Engine;

struct QuadCase
{
    std::string name;
    /// Six corners: two triangles.
    std::vector<DrawVertex> corners;
    bool copyable;
    // The three flags stand for axes swapped, u mirrored and v mirrored, in that order. Where no
    // copy is possible the value is not compared.
    TextureOrientation orientation;
};

DrawVertex At(float x, float y, float u, float v, Color color = Color::White())
{
    return {{x, y}, color, {u, v}};
}

/// A 20 x 10 rectangle at (10, 5) split along its rising diagonal, the picture's corners given for the
/// lower-left, lower-right, upper-right and upper-left corner.
std::vector<DrawVertex> Rectangle(Vector2 lowerLeft, Vector2 lowerRight, Vector2 upperRight,
                                  Vector2 upperLeft)
{
    DrawVertex a = At(10, 5, lowerLeft.x, lowerLeft.y), b = At(30, 5, lowerRight.x, lowerRight.y);
    DrawVertex c = At(30, 15, upperRight.x, upperRight.y), d = At(10, 15, upperLeft.x, upperLeft.y);
    return {a, b, c, a, c, d};
}

// Found by GoogleTest through the namespace of QuadCase, so a failure prints the case's name and
// not its raw bytes.
void PrintTo(const QuadCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string CaseName(const ::testing::TestParamInfo<QuadCase>& param)
{
    return param.param.name;
}

class QuadMappingCases : public ::testing::TestWithParam<QuadCase>
{
};

TEST_P(QuadMappingCases, CopiesOnlyRectanglesWithAPictureTurnedByQuarterTurns)
{
    const QuadCase& c = GetParam();
    // Find takes pointers, which here point into the parameter's vector; that vector outlives the
    // test body.
    const DrawVertex* corners[6];
    for (int i = 0; i < 6; ++i)
        corners[i] = &c.corners[static_cast<std::size_t>(i)];
    std::optional<QuadMapping> mapping = QuadMapping::Find(corners);
    // Cases that must be refused end after this check, since there is no mapping to look into.
    ASSERT_EQ(mapping.has_value(), c.copyable);
    if (!mapping)
        return;
    EXPECT_EQ(mapping->orientation, c.orientation);
    EXPECT_EQ(mapping->destination, Rect(10, 5, 20, 10));
    // The source stays an upright range whatever the orientation: a mirrored picture sets a flag
    // and does not swap Min and Max.
    EXPECT_THAT(mapping->source.Min(), IsNear(Vector2(0.25f, 0)));
    EXPECT_THAT(mapping->source.Max(), IsNear(Vector2(0.75f, 1)));
}

// The part of the picture is half as wide as it is high in texture coordinates, so mixed-up axes
// would show as (0, 0.25) to (1, 0.75).
const Vector2 LL{0.25f, 0}, LR{0.75f, 0}, UR{0.75f, 1}, UL{0.25f, 1};

// Why some are refused: Sheared moves u by 0.15 from the bottom edge to the top;
// OverlappingTriangles share the bottom edge instead of a diagonal and leave part of the rectangle
// bare; Turned has slanting sides; TwoColours has a red corner, while a mapping carries one
// colour. Which diagonal splits the rectangle does not matter.
INSTANTIATE_TEST_SUITE_P(
    QuadMapping, QuadMappingCases,
    ::testing::Values(QuadCase{"Straight", Rectangle(LL, LR, UR, UL), true, {}},
                      QuadCase{"MirroredLeftRight", Rectangle(LR, LL, UL, UR), true, {false, true, false}},
                      QuadCase{"MirroredTopBottom", Rectangle(UL, UR, LR, LL), true, {false, false, true}},
                      QuadCase{"HalfTurn", Rectangle(UR, UL, LL, LR), true, {false, true, true}},
                      QuadCase{"QuarterTurnLeft", Rectangle(LR, UR, UL, LL), true, {true, true, false}},
                      QuadCase{"QuarterTurnRight", Rectangle(UL, LL, LR, UR), true, {true, false, true}},
                      QuadCase{"Sheared", Rectangle(LL, LR, {0.9f, 1}, {0.4f, 1}), false, {}},
                      QuadCase{"SplitAlongTheOtherDiagonal",
                               {At(10, 5, 0.25f, 0), At(30, 5, 0.75f, 0), At(10, 15, 0.25f, 1),
                                At(30, 5, 0.75f, 0), At(30, 15, 0.75f, 1), At(10, 15, 0.25f, 1)},
                               true,
                               {}},
                      QuadCase{"OverlappingTriangles",
                               {At(10, 5, 0.25f, 0), At(30, 5, 0.75f, 0), At(30, 15, 0.75f, 1),
                                At(10, 5, 0.25f, 0), At(30, 5, 0.75f, 0), At(10, 15, 0.25f, 1)},
                               false,
                               {}},
                      QuadCase{"Turned",
                               {At(20, 0, 0, 0), At(30, 10, 1, 0), At(20, 20, 1, 1), At(20, 0, 0, 0),
                                At(20, 20, 1, 1), At(10, 10, 0, 1)},
                               false,
                               {}},
                      QuadCase{"TwoColours",
                               {At(10, 5, 0.25f, 0), At(30, 5, 0.75f, 0), At(30, 15, 0.75f, 1, Color::Red()),
                                At(10, 5, 0.25f, 0), At(30, 15, 0.75f, 1, Color::Red()),
                                At(10, 15, 0.25f, 1)},
                               false,
                               {}}),
    CaseName);

TEST(QuadMapping, ACutShowsThePartOfThePictureThatLiesThere)
{
    QuadMapping mapping{Rect(0, 0, 100, 50), Rect(0, 0, 1, 1), {}, Color::White()};
    // The clip spans x 50 to 150 and y -10 to 20, of which 50 to 100 and 0 to 20 lie in the
    // destination. That is the right half of the picture, u 0.5 to 1, and v 0 to 20 / 50 = 0.4.
    QuadMapping cut = mapping.Cut(Rect(50, -10, 100, 30));
    EXPECT_EQ(cut.destination, Rect(50, 0, 50, 20));
    EXPECT_THAT(cut.source.Min(), IsNear(Vector2(0.5f, 0)));
    EXPECT_THAT(cut.source.Max(), IsNear(Vector2(1, 0.4f)));
    // Turned a quarter: the destination's width runs along the picture's height, mirrored.
    mapping.orientation = {true, false, true};
    // Here v = 1 - x / 100, so x from 0 to 25 shows v from 1 down to 0.75. The full height is
    // kept, and with it the whole range of u.
    cut = mapping.Cut(Rect(0, 0, 25, 50));
    EXPECT_THAT(cut.source.Min(), IsNear(Vector2(0, 0.75f)));
    EXPECT_THAT(cut.source.Max(), IsNear(Vector2(1, 1)));
}

TEST(QuadMapping, GivesTheCornersOfARectangleRoundItsEdge)
{
    std::vector<DrawVertex> quad = Rectangle(LL, LR, UR, UL);
    const DrawVertex* corners[6];
    for (int i = 0; i < 6; ++i)
        corners[i] = &quad[static_cast<std::size_t>(i)];
    // The six corners come as a, b, c, a, c, d; the doubled a and c drop out and the rest run
    // anticlockwise from the lower left.
    std::optional<std::array<const DrawVertex*, 4>> edge = QuadMapping::RectangleCorners(corners);
    ASSERT_TRUE(edge.has_value());
    EXPECT_THAT((*edge)[0]->position, IsNear(Vector2(10, 5)));
    EXPECT_THAT((*edge)[1]->position, IsNear(Vector2(30, 5)));
    EXPECT_THAT((*edge)[2]->position, IsNear(Vector2(30, 15)));
    EXPECT_THAT((*edge)[3]->position, IsNear(Vector2(10, 15)));
}

} // namespace
