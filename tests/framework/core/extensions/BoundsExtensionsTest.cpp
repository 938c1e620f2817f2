/*
 * Checks corners, containment and face centres of axis-aligned boxes, mostly against one shared
 * constant box whose expected points can be worked out by hand. Unknown enum values are covered
 * too: an unknown corner gives a zero vector, while an unknown face throws.
 */
#include "framework/core/extensions/BoundsExtensions.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using namespace Engine;
using ::testing::ElementsAre;
using Zemu::Corner;
using Zemu::Extensions::BoundsExtensions;
using Zemu::Extensions::BoxFace;

// Centre (1, 2, 3) and size (2, 4, 6) make the box span (0, 0, 0) to (2, 4, 6). The three sizes
// differ, so a mixed-up axis shows in the results.
const Bounds box({1, 2, 3}, {2, 4, 6});

TEST(BoundsExtensions, CornersOnThePlaneAndInSpace)
{
    EXPECT_EQ(BoundsExtensions::GetCorner(box, Corner::TopLeft), Vector2(0, 4));
    EXPECT_EQ(BoundsExtensions::GetCorner(box, Corner::TopRight), Vector2(2, 4));
    EXPECT_EQ(BoundsExtensions::GetCorner(box, Corner::BottomRight), Vector2(2, 0));
    EXPECT_EQ(BoundsExtensions::GetCorner(box, Corner::BottomLeft), Vector2(0, 0));
    // This box lies away from the origin, so (0, 0) cannot be mistaken for one of its real
    // corners.
    EXPECT_EQ(BoundsExtensions::GetCorner(Bounds({5, 5, 5}, {1, 1, 1}), static_cast<Corner>(0)),
              Vector2(0, 0));

    // The order is part of the check: the minimum, then the corners with one axis at its maximum,
    // then those with two, and the maximum last.
    EXPECT_THAT(BoundsExtensions::GetCorners(box),
                ElementsAre(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 4, 0), Vector3(0, 0, 6),
                            Vector3(2, 4, 0), Vector3(0, 4, 6), Vector3(2, 0, 6), Vector3(2, 4, 6)));
}

TEST(BoundsExtensions, ContainsNeedsBothCorners)
{
    EXPECT_TRUE(BoundsExtensions::Contains(box, box));
    EXPECT_TRUE(BoundsExtensions::Contains(box, Bounds({1, 2, 3}, {1, 1, 1})));
    // Centred at x = 2 with width 1, the inner box reaches 2.5 and sticks out past the edge at 2.
    EXPECT_FALSE(BoundsExtensions::Contains(box, Bounds({2, 2, 3}, {1, 1, 1})));
    EXPECT_FALSE(BoundsExtensions::Contains(Bounds({1, 2, 3}, {1, 1, 1}), box));
}

TEST(BoundsExtensions, FaceCentresAndUnknownFace)
{
    const std::pair<BoxFace, Vector3> cases[] = {
        {BoxFace::Top, {1, 4, 3}},   {BoxFace::Bottom, {1, 0, 3}}, {BoxFace::Left, {0, 2, 3}},
        {BoxFace::Right, {2, 2, 3}}, {BoxFace::Front, {1, 2, 6}},  {BoxFace::Back, {1, 2, 0}},
    };
    for (const auto& [face, center] : cases)
        EXPECT_EQ(BoundsExtensions::GetFaceCenter(box, face), center) << static_cast<int>(face);

    try
    {
        BoundsExtensions::GetFaceCenter(box, static_cast<BoxFace>(6));
        FAIL() << "no error";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Unsupported BoxFace '6'.");
    }
}

} // namespace
