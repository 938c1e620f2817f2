/*
 * Checks that inserting builds a new array and leaves the source alone, and that a search returns
 * the first match or -1.
 */
#include "framework/core/extensions/ArrayExtensions.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace Zemu::Extensions;

namespace
{

struct InsertCase
{
    int index;
    std::vector<int> elements;
    std::vector<int> result;
};

class ArrayExtensionsInsert : public ::testing::TestWithParam<InsertCase>
{
};

TEST_P(ArrayExtensionsInsert, InsertsAtTheClampedIndexIntoANewArray)
{
    const std::vector<int> original{1, 2, 3, 4, 5};
    // The index is clamped to the range from 0 to the size: -3 inserts at the front, and 10
    // appends after the five elements.
    EXPECT_EQ(ArrayExtensions::Insert(original, GetParam().index, GetParam().elements), GetParam().result);
    EXPECT_EQ(original, (std::vector<int>{1, 2, 3, 4, 5}));
}

// Test names are built from the index and the number of inserted elements. They have to be unique
// within the suite, so a new row must differ in at least one of the two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrayExtensionsInsert,
    ::testing::Values(InsertCase{2, {9}, {1, 2, 9, 3, 4, 5}}, InsertCase{-3, {9}, {9, 1, 2, 3, 4, 5}},
                      InsertCase{10, {9}, {1, 2, 3, 4, 5, 9}}, InsertCase{5, {8, 9}, {1, 2, 3, 4, 5, 8, 9}},
                      InsertCase{1, {}, {1, 2, 3, 4, 5}}),
    [](const auto& row) { return Support::CaseName(row.param.index, row.param.elements.size()); });

TEST(ArrayExtensions, IndexOfFindsTheFirstEqualItem)
{
    std::array<std::string, 3> words{"b", "a", "a"};
    EXPECT_EQ(ArrayExtensions::IndexOf(words, std::string("a")), 1);
    EXPECT_EQ(ArrayExtensions::IndexOf(words, std::string("z")), -1);
    EXPECT_EQ(ArrayExtensions::IndexOf(std::vector<int>{}, 0), -1);
}

} // namespace
