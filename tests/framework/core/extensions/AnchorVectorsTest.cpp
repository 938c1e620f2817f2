/*
 * Checks the mapping between anchors and points of the unit square in both directions, where (0,
 * 0) is bottom left and (1, 1) is top right, then the choice of an anchor from a signed direction.
 * Values outside the mapping must throw, and ArgumentError turns that exception into its text so
 * that type and message are compared in one step.
 */
#include "framework/core/extensions/AnchorVectors.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

using Engine::Vector2;
using Zemu::Anchor;
using Zemu::Corner;
using Zemu::Helpers::AnchorVectors;

// Only std::invalid_argument is caught, so another exception type would escape and fail the test.
// A call that does not throw yields "no error", which equals none of the expected messages.
template <class Call>
std::string ArgumentError(Call call)
{
    try
    {
        call();
    }
    catch (const std::invalid_argument& error)
    {
        return error.what();
    }
    return "no error";
}

TEST(AnchorVectors, EveryAnchorMapsToItsPointAndBack)
{
    struct Case
    {
        Anchor anchor;
        Vector2 point;
    };
    const Case cases[] = {
        {Anchor::Center, {0.5f, 0.5f}}, {Anchor::TopLeft, {0, 1}},    {Anchor::Top, {0.5f, 1}},
        {Anchor::TopRight, {1, 1}},     {Anchor::Right, {1, 0.5f}},   {Anchor::BottomRight, {1, 0}},
        {Anchor::Bottom, {0.5f, 0}},    {Anchor::BottomLeft, {0, 0}}, {Anchor::Left, {0, 0.5f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        EXPECT_EQ(AnchorVectors::AnchorToVector(c.anchor), c.point);
        EXPECT_EQ(AnchorVectors::VectorToAnchor(c.point), c.anchor);
        // The lookup has to tolerate small rounding errors: a point that is off by 4e-6 on both
        // axes still finds its anchor.
        EXPECT_EQ(AnchorVectors::VectorToAnchor(c.point + Vector2(4e-6f, -4e-6f)), c.anchor);
    }
    EXPECT_EQ(AnchorVectors::CornerToVector(Corner::BottomRight), Vector2(1, 0));
    EXPECT_EQ(AnchorVectors::CornerToVector(Corner::TopLeft), Vector2(0, 1));
}

TEST(AnchorVectors, SignedVectorsPickTheAnchorOnTheirSide)
{
    struct Case
    {
        Vector2 vector;
        Anchor anchor;
    };
    const Case cases[] = {
        {{-3, 0}, Anchor::Left},    {{0, 0}, Anchor::Center},   {{2, -1}, Anchor::BottomRight},
        {{0, 0.001f}, Anchor::Top}, {{-1, 5}, Anchor::TopLeft},
    };
    // The sign of each component decides, not its length: (2, -1) is right and down, and 0.001
    // upwards is already enough for Top.
    for (const Case& c : cases)
        EXPECT_EQ(AnchorVectors::SignedVectorToAnchor(c.vector), c.anchor);
}

TEST(AnchorVectors, UnknownAnchorsAndVectorsThrowArgumentErrors)
{
    EXPECT_EQ(ArgumentError([] { AnchorVectors::AnchorToVector(static_cast<Anchor>(9)); }),
              "Unhandled Anchor '9'.");
    EXPECT_EQ(ArgumentError(
                  [] {
                      AnchorVectors::VectorToAnchor({0.3f, 0.4f});
                  }),
              "Vector (0.30, 0.40) is not a proper anchor-vector.");
    // The vector is printed with two decimals and grouped thousands, so 1234.5 reads as 1,234.50.
    EXPECT_EQ(ArgumentError(
                  [] {
                      AnchorVectors::VectorToAnchor({1234.5f, 2});
                  }),
              "Vector (1,234.50, 2.00) is not a proper anchor-vector.");
    EXPECT_EQ(AnchorVectors::ANCHOR_VECTOR_MAP[3],
              (AnchorVectors::AnchorVectorPair{Anchor::TopRight, {1, 1}}));
}

} // namespace
