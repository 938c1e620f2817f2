/*
 * Checks the vector helpers: moving between 2D and ground-plane vectors, writing components with a
 * limited number of decimals, and adding or averaging lists. The sum and mean functions are called
 * through Vector3Extensions for all vector types, including the 2D, 4D and integer ones.
 */
#include "framework/core/extensions/Vector2Extensions.h"
#include "framework/core/extensions/Vector3Extensions.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{

using namespace Engine;
using Zemu::Extensions::Vector2Extensions;
using Zemu::Extensions::Vector3Extensions;

TEST(VectorExtensions, GroundPlaneConversions)
{
    // The second 2D component maps to Z, not Y. The way back drops the height, here 2.
    EXPECT_EQ(Vector2Extensions::ToVector3_XZ({1, 2}), Vector3(1, 0, 2));
    EXPECT_EQ(Vector3Extensions::ToVector2_XZ({1, 2, 3}), Vector2(1, 3));
}

TEST(VectorExtensions, DetailedStringRoundsEachComponent)
{
    EXPECT_EQ(Vector2Extensions::ToDetailedString({1.23456f, 2}, 2), "(x: 1.23, y: 2)");
    // Without a digit count, three decimals are kept; trailing zeros are not written.
    EXPECT_EQ(Vector2Extensions::ToDetailedString({0.0005f, -1.5f}), "(x: 0.001, y: -1.5)");
    // Exact halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. A negative value
    // that rounds to zero keeps its sign.
    EXPECT_EQ(Vector3Extensions::ToDetailedString({2.5f, 3.5f, -0.25f}, 0), "(x: 2, y: 4, z: -0)");
    EXPECT_EQ(Vector3Extensions::ToDetailedString({0.125f, 1, 2}, 2), "(x: 0.12, y: 1, z: 2)");
    EXPECT_THROW(Vector2Extensions::ToDetailedString({1, 2}, 16), std::out_of_range);
    EXPECT_THROW(Vector3Extensions::ToDetailedString({1, 2, 3}, -1), std::out_of_range);
}

TEST(VectorExtensions, SumsAndMeans)
{
    const std::vector<Vector2> points = {{0, 0}, {2, 4}};
    EXPECT_EQ(Vector3Extensions::CalculateMean(points), Vector2(1, 2));
    // An empty list gives zero instead of a division by its count.
    EXPECT_EQ(Vector3Extensions::CalculateMean(std::vector<Vector2>()), Vector2(0, 0));
    EXPECT_EQ(Vector3Extensions::CalculateMean(std::vector<Vector3>()), Vector3(0, 0, 0));
    EXPECT_EQ(Vector3Extensions::CalculateMean(std::vector<Vector3>{{1, 2, 3}, {3, 2, 1}, {2, 2, 2}}),
              Vector3(2, 2, 2));

    EXPECT_EQ(Vector3Extensions::Sum(std::vector<Vector4>{{1, 2, 3, 4}, {1, 1, 1, 1}}), Vector4(2, 3, 4, 5));
    EXPECT_EQ(Vector3Extensions::Sum(std::vector<Vector2Int>{{1, 2}, {3, -4}}), Vector2Int(4, -2));
    EXPECT_EQ(Vector3Extensions::Sum(std::vector<Vector3Int>()), Vector3Int(0, 0, 0));
}

} // namespace
