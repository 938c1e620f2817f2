/*
 * Drives a container that keeps one list per type, where the type named in the call chooses the
 * list, whatever the item's dynamic type is. Add files an item, GetList hands out the stored list
 * itself, and the casted and filtered reads draw on the same lists. A type without a list gives
 * null, no value or an empty range, depending on how it is asked for.
 */
#include "framework/services/collections/TypeDictionary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ranges>
#include <vector>

namespace
{

using testing::ElementsAre;
using Zemu::Collections::TypeDictionary;

struct Shape
{
    virtual ~Shape() = default;
    int size = 0;
};
struct Square : Shape
{
};

TEST(TypeDictionary, FilesItemsUnderTheTypeNamedAtTheCall)
{
    Square square;
    Shape shape;
    TypeDictionary<Shape*> dictionary;
    dictionary.Add<Shape*>(&square);
    dictionary.Add<Square*>(&square);
    // Filing the same pointer twice under one type leaves a single entry; its entry in the Shape*
    // list is separate.
    dictionary.Add<Square*>(&square);
    dictionary.Add<Shape*>(&shape);

    ASSERT_NE(dictionary.GetList<Shape*>(), nullptr);
    EXPECT_THAT(*dictionary.GetList<Shape*>(), ElementsAre(&square, &shape));
    EXPECT_THAT(*dictionary.GetList(typeid(Square*)), ElementsAre(&square));
    std::optional<std::vector<Square*>> squares = dictionary.GetCastedList<Square*>();
    ASSERT_TRUE(squares);
    EXPECT_THAT(*squares, ElementsAre(&square));

    // Clearing through the returned pointer empties the stored list, but the type keeps it, so the
    // next lookup is not null.
    dictionary.GetList<Square*>()->clear();
    EXPECT_TRUE(dictionary.GetList<Square*>()->empty());
}

TEST(TypeDictionary, FiltersWhileEnumeratedAndMissingTypesYieldNothing)
{
    Square small;
    Square big;
    big.size = 5;
    TypeDictionary<Shape*> dictionary;
    dictionary.Add<Square*>(&small);
    auto isBig = [](Square* square) { return square->size > 1; };
    auto bigOnes = dictionary.GetCastedWhere<Square*>(isBig);
    // Added after the filtered range was made and still found, because the filter runs when the
    // range is walked.
    dictionary.Add<Square*>(&big);
    EXPECT_THAT(std::vector<Square*>(bigOnes.begin(), bigOnes.end()), ElementsAre(&big));
    auto asShapes = dictionary.GetWhere<Square*>(isBig);
    EXPECT_THAT(std::vector<Shape*>(asShapes.begin(), asShapes.end()), ElementsAre(&big));

    EXPECT_EQ(dictionary.GetList<Shape*>(), nullptr);
    EXPECT_FALSE(dictionary.GetCastedList<Shape*>());
    EXPECT_TRUE(std::ranges::empty(dictionary.GetWhere<Shape*>([](Shape*) { return true; })));
}

TEST(TypeDictionary, RemovesListsOnce)
{
    TypeDictionary<int> dictionary;
    dictionary.Add(3);
    EXPECT_TRUE(dictionary.RemoveList<int>());
    EXPECT_FALSE(dictionary.RemoveList<int>());
    dictionary.Add(4);
    dictionary.Clear();
    EXPECT_EQ(dictionary.GetList<int>(), nullptr);
}

} // namespace
