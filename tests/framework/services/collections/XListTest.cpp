/*
 * Exercises a list wrapper that converts to a reference to its inner std::vector, so changes
 * through either one show in the other. The tests follow one list through a chain of edits, so
 * each expected content depends on the calls before it. They also pin which exception a bad index,
 * a bad range or a change during enumeration raises, and the stored form under the key _list.
 */
#include "framework/services/collections/XList.h"

#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using testing::ElementsAre;
using Zemu::Collections::XList;

TEST(XList, ThePlainListIsTheInnerListWhileACopiedSourceStaysApart)
{
    std::vector<int> source{3, 1, 2};
    XList<int> list(source);
    source.clear();
    EXPECT_EQ(list.Count(), 3);

    std::vector<int>& plain = list;
    plain.push_back(7);
    EXPECT_EQ(list.Count(), 4);
    list.Add(9);
    EXPECT_THAT(plain, ElementsAre(3, 1, 2, 7, 9));
    EXPECT_FALSE(list.IsReadOnly());
}

TEST(XList, ForwardsTheListOperations)
{
    XList<int> list{5, 1, 4, 1, 3};
    auto isOdd = [](int item) { return item % 2 == 1; };
    EXPECT_EQ(list.IndexOf(1), 1);
    EXPECT_EQ(list.Find([](int item) { return item < 2; }), 1);
    // No item matches, so Find gives the default int, which can't be told from a found 0.
    EXPECT_EQ(list.Find([](int item) { return item > 9; }), 0);
    EXPECT_EQ(list.FindLast(isOdd), 3);
    EXPECT_EQ(list.FindLastIndex(isOdd), 4);
    EXPECT_THAT(list.FindAll(isOdd), ElementsAre(5, 1, 1, 3));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_FALSE(list.Remove(8));
    // Index 4 equals the count after the removal, so this appends.
    list.Insert(4, 2);
    EXPECT_THAT(list.ToArray(), ElementsAre(5, 4, 1, 3, 2));
    // The arguments are start index and count: the items 4, 1, 3 from index 1 are put in
    // descending order, and the 5 and 2 around them stay.
    list.Sort(1, 3, [](int a, int b) { return b - a; });
    EXPECT_THAT(list.ToArray(), ElementsAre(5, 4, 3, 1, 2));
    list.Sort();
    list.Reverse();
    list.RemoveAll([](int item) { return item == 3; });
    list.RemoveRange(0, 1);
    EXPECT_THAT(list.ToArray(), ElementsAre(4, 2, 1));

    std::vector<int> target(5, 0);
    list.CopyTo(target, 1);
    EXPECT_THAT(target, ElementsAre(0, 4, 2, 1, 0));
    // Three items starting at index 3 would need six slots, and the target has five.
    EXPECT_THROW(list.CopyTo(target, 3), std::invalid_argument);
}

TEST(XList, FailsAsAListOnBadIndicesAndOnChangesDuringEnumeration)
{
    XList<std::string> list{"a", "b"};
    EXPECT_THROW((void)list[2], std::out_of_range);
    EXPECT_THROW(list[-1] = "c", std::out_of_range);
    EXPECT_THROW(list.Insert(3, "c"), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.RemoveRange(1, 2), std::invalid_argument);
    EXPECT_THROW(list.ForEach([&list](std::string&) { list.Add("x"); }), std::logic_error);

    auto walkAndRemove = [&list]
    {
        for (const std::string& item : list)
            list.Remove(item);
    };
    EXPECT_THROW(walkAndRemove(), std::logic_error);
    // ForEach had appended "x" before it threw, making three items; the walk then removed "a"
    // before its next step threw, which leaves two.
    EXPECT_EQ(list.Count(), 2);
}

TEST(XList, IsStoredAsItsInnerList)
{
    XList<int> list{1, 2};
    EXPECT_EQ(StoredFields::Write(list), nlohmann::json({{"_list", {1, 2}}}));
    EXPECT_THAT(StoredFields::Read<XList<int>>({{"_list", {4, 5, 6}}}).ToArray(), ElementsAre(4, 5, 6));
}

} // namespace
