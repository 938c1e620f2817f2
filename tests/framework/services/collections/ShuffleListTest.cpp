/*
 * Checks a source of items that hands out a whole list in random order, then starts another pass.
 * It reads the caller's list through a pointer, so changes made there take effect when the next
 * pass begins.
 */
#include "framework/services/collections/ShuffleList.h"

#include "engine/math/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Zemu::Collections::ShuffleList;

std::vector<std::string> Take(ShuffleList<std::string>& shuffle, int count)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back(shuffle.GetNext());
    return items;
}

TEST(ShuffleList, EveryPassHandsOutEachItemOnceInRandomOrder)
{
    Engine::Random::InitState(11);
    std::vector<std::string> source{"a", "b", "c"};
    ShuffleList<std::string> shuffle(&source);
    std::set<std::vector<std::string>> orders;
    for (int pass = 0; pass < 30; ++pass)
    {
        std::vector<std::string> items = Take(shuffle, 3);
        EXPECT_THAT(items, UnorderedElementsAreArray(source));
        orders.insert(items);
    }
    // Three items have six orders, so 30 passes should show more than one.
    EXPECT_GT(orders.size(), 1u);
}

TEST(ShuffleList, ItemsAddedShowFromTheNextPass)
{
    std::vector<std::string> source{"a", "b"};
    ShuffleList<std::string> shuffle(&source);
    (void)shuffle.GetNext();
    source.push_back("c");
    // This finishes the pass begun with a and b; c waits for the next one.
    EXPECT_THAT(Take(shuffle, 1), testing::Each(testing::AnyOf("a", "b")));
    EXPECT_THAT(Take(shuffle, 3), UnorderedElementsAre("a", "b", "c"));

    source.clear();
    (void)Take(shuffle, 2);
    // An emptied source gives the default until it is refilled.
    EXPECT_EQ(shuffle.GetNext(), "");
    source.push_back("d");
    EXPECT_EQ(shuffle.GetNext(), "d");
}

TEST(ShuffleList, AListEmptyAtTheStartGivesTheDefaultForever)
{
    std::vector<int> source;
    ShuffleList<int> shuffle(&source);
    EXPECT_EQ(shuffle.GetNext(), 0);
    // A list empty from the start, unlike one emptied later, stays on the default even after it is
    // filled.
    source = {4, 5};
    EXPECT_EQ(shuffle.GetNext(), 0);
    EXPECT_EQ(ShuffleList<int>(nullptr).GetNext(), 0);
}

} // namespace
