/*
 * Checks a list that re-sorts itself by a chain of comparisons, where a later comparison decides
 * only what the earlier ones leave tied. Each table row applies one kind of change to the same
 * starting words and states the resulting order. The last test covers ownership: which lists share
 * their storage with the caller and which hold their own.
 */
#include "framework/services/collections/OrderedList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;
using Zemu::Collections::OrderedList;

using Words = std::vector<std::string>;

// Negative, zero or positive orders a before, level with or after b. The sizes are cast before
// subtracting because the unsigned difference 3 - 4 would wrap round to a huge value.
int ByLength(const std::string& a, const std::string& b)
{
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}
int Alphabetical(const std::string& a, const std::string& b)
{
    return a.compare(b);
}

Words Read(const OrderedList<std::string>& list)
{
    return Words(list.begin(), list.end());
}

struct ChangeCase
{
    const char* name;
    std::function<void(OrderedList<std::string>&)> change;
    Words expected;
};

/// A list ordered by length, after adding pear, fig, apple and kiwi one by one: fig, pear, kiwi, apple.
class OrderedListChanges : public testing::TestWithParam<ChangeCase>
{
};

TEST_P(OrderedListChanges, ReSortAfterTheChange)
{
    OrderedList<std::string> list(ByLength);
    for (const char* word : {"pear", "fig", "apple", "kiwi"})
        list.Add(word);
    GetParam().change(list);
    EXPECT_THAT(Read(list), ElementsAreArray(GetParam().expected));
}

// pear and kiwi both have length 4, so by length alone they keep arrival order; the alphabetical
// comparison puts kiwi first.
INSTANTIATE_TEST_SUITE_P(
    Changes, OrderedListChanges,
    testing::Values(ChangeCase{"AddKeepsTiesInArrivalOrder", [](auto&) {}, {"fig", "pear", "kiwi", "apple"}},
                    ChangeCase{"AddedComparisonDecidesTies",
                               [](auto& list) { list.AddComparison(Alphabetical); },
                               {"fig", "kiwi", "pear", "apple"}},
                    ChangeCase{"AddRange",
                               [](auto& list) {
                                   list.AddRange(Words{"banana", "ab"});
                               },
                               {"ab", "fig", "pear", "kiwi", "apple", "banana"}},
                    ChangeCase{"Remove",
                               [](auto& list)
                               {
                                   list.Remove("pear");
                                   // Removing a word that is not in the list changes nothing.
                                   list.Remove("plum");
                               },
                               {"fig", "kiwi", "apple"}},
                    ChangeCase{"ClearComparisonsKeepsTheOrder",
                               [](auto& list)
                               {
                                   // Without comparisons nothing is sorted: the words stay put and
                                   // z, though shortest, is appended.
                                   list.ClearComparisons();
                                   list.Add("z");
                               },
                               {"fig", "pear", "kiwi", "apple", "z"}},
                    ChangeCase{"UpdateOrderSortsWhatThePlainListChanged",
                               [](auto& list)
                               {
                                   // List() gives the plain vector, so this insert bypasses
                                   // sorting until UpdateOrder moves banana behind apple.
                                   list.List().insert(list.List().begin(), "banana");
                                   list.UpdateOrder();
                               },
                               {"fig", "pear", "kiwi", "apple", "banana"}}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(OrderedList, LengthThenAlphabeticalOrdersTheWords)
{
    OrderedList<std::string> list(ByLength);
    list.AddComparison(Alphabetical);
    for (const char* word : {"pear", "fig", "apple", "kiwi"})
        list.Add(word);
    EXPECT_THAT(Read(list), ElementsAre("fig", "kiwi", "pear", "apple"));
    EXPECT_TRUE(list.Contains("kiwi"));
    EXPECT_EQ(list.Count(), 4);
}

TEST(OrderedList, AListItIsMadeFromIsSharedAndLeftUnsortedUntilTheNextChange)
{
    auto plain = std::make_shared<std::vector<int>>(std::vector<int>{3, 1});
    OrderedList<int> list = OrderedList<int>::FromList(plain);
    // The list and plain are one vector, so the pushed 2 shows at once, in its unsorted place.
    plain->push_back(2);
    EXPECT_THAT(std::vector<int>(list.begin(), list.end()), ElementsAre(3, 1, 2));
    list.AddComparison([](int a, int b) { return a - b; });
    EXPECT_THAT(list.List(), ElementsAre(1, 2, 3));
    EXPECT_EQ(&list.List(), plain.get());

    OrderedList<int> copied(std::vector<int>{5, 4});
    EXPECT_THAT(copied.List(), ElementsAre(5, 4));
    // A copy gets storage of its own: adding 0 to it leaves plain at three items.
    OrderedList<int> copy = list;
    copy.Add(0);
    EXPECT_EQ(plain->size(), 3u);
}

} // namespace
