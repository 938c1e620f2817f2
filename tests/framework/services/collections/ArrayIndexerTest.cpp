/*
 * Checks an index that moves over a list it only points to, and how it is corrected when it leaves
 * the range: clamped to an end, or wrapped round. A table drives the constructor and the operators
 * through both modes, and separate tests cover reading neighbours, an unknown mode and the stored
 * fields. The operators change the indexer itself, so the tests read results from the operand.
 */
#include "framework/services/collections/ArrayIndexer.h"

#include "support/StoredFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Zemu::Collections::ArrayIndexer;
using Mode = ArrayIndexer<>::IndexCorrectionMode;

// The indexer is built from mode, count and start, then change runs on it, and expected is the
// index afterwards. An empty change tests the correction of the start alone.
struct IndexCase
{
    const char* name;
    Mode mode;
    int count;
    int start;
    std::function<void(ArrayIndexer<int>&)> change;
    int expected;
};

class IndexCorrection : public testing::TestWithParam<IndexCase>
{
};

TEST_P(IndexCorrection, TheOperandItselfMovesToTheCorrectedIndex)
{
    std::vector<int> list(static_cast<std::size_t>(GetParam().count));
    ArrayIndexer<int> indexer(&list, GetParam().mode, GetParam().start);
    GetParam().change(indexer);
    EXPECT_EQ(indexer.Index(), GetParam().expected);
}

// Wrapping follows a modulo that stays non-negative: with 3 items, -1 gives 2 and -3 gives 0; with
// 5, 3 * 3 = 9 gives 4. Division by zero yields index 0 instead of trapping, and an empty list
// yields -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexCorrection,
    testing::Values(
        IndexCase{"ClampAbove", Mode::Clamp, 3, 5, [](auto&) {}, 2},
        IndexCase{"ClampBelow", Mode::Clamp, 3, 0, [](auto& i) { i.SetIndex(-1); }, 0},
        IndexCase{"WrapAbove", Mode::Wrap, 3, 5, [](auto&) {}, 2},
        IndexCase{"WrapMinusOne", Mode::Wrap, 3, -1, [](auto&) {}, 2},
        IndexCase{"WrapMinusThree", Mode::Wrap, 3, -3, [](auto&) {}, 0},
        IndexCase{"IncrementWraps", Mode::Wrap, 3, 2, [](auto& i) { ++i; }, 0},
        IndexCase{"DecrementClamps", Mode::Clamp, 3, 0, [](auto& i) { i--; }, 0},
        IndexCase{"PlusMovesTheOperand", Mode::Wrap, 3, 1, [](auto& i) { (void)(i + 4); }, 2},
        IndexCase{"MinusClamps", Mode::Clamp, 3, 2, [](auto& i) { (void)(i - 9); }, 0},
        IndexCase{"Times", Mode::Wrap, 5, 3, [](auto& i) { (void)(i * 3); }, 4},
        IndexCase{"DividesTowardZero", Mode::Clamp, 9, 7, [](auto& i) { (void)(i / 2); }, 3},
        IndexCase{"DividingByZeroGivesZero", Mode::Clamp, 3, 2, [](auto& i) { (void)(i / 0); }, 0},
        IndexCase{"DividingByZeroOnAnEmptyList", Mode::Clamp, 0, 2, [](auto& i) { (void)(i / 0); }, -1},
        IndexCase{"EmptyListGivesMinusOne", Mode::Clamp, 0, 4, [](auto&) {}, -1}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST(ArrayIndexer, OperatorsReturnTheIndexerItself)
{
    std::vector<char> list{'a', 'b', 'c'};
    ArrayIndexer<char> indexer(&list, Mode::Wrap);
    ArrayIndexer<char>& moved = indexer + 2;
    EXPECT_EQ(&moved, &indexer);
    EXPECT_EQ(static_cast<char>(indexer), 'c');
    EXPECT_EQ(&(indexer++), &indexer);
    // Postfix ++ moved index 2 to 3, which wraps to 0. Casting to int gives the index, casting to
    // char the item.
    EXPECT_EQ(static_cast<int>(indexer), 0);
}

TEST(ArrayIndexer, ReadsTheItemsAroundTheIndexWithoutMoving)
{
    std::vector<std::string> list{"a", "b", "c"};
    ArrayIndexer<std::string> clamped(&list, Mode::Clamp, 2);
    EXPECT_EQ(clamped.NextItem(), "c");
    EXPECT_EQ(clamped.PreviousItem(), "b");
    clamped.SetIndex(0);
    EXPECT_EQ(clamped.PreviousItem(), "a");
    EXPECT_TRUE(clamped.IsMinimum());
    EXPECT_FALSE(clamped.IsMaximum());

    ArrayIndexer<std::string> wrapped(&list, Mode::Wrap, 2);
    EXPECT_EQ(wrapped.NextItem(), "a");
    EXPECT_EQ(wrapped.GetItem(4), "b");
    EXPECT_EQ(wrapped.CurrentItem(), "c");
    EXPECT_TRUE(wrapped.IsMaximum());
    EXPECT_EQ(wrapped.Index(), 2);

    // The indexer sees the clear through its pointer; index -1 then counts as both minimum and
    // maximum.
    list.clear();
    EXPECT_EQ(wrapped.Index(), -1);
    EXPECT_TRUE(wrapped.IsMinimum());
    EXPECT_TRUE(wrapped.IsMaximum());
    EXPECT_EQ(wrapped.CurrentItem(), "");
}

TEST(ArrayIndexer, AnUnknownModeLeavesTheIndexButReadsNoItemOutsideTheList)
{
    std::vector<int> list{1, 2, 3};
    ArrayIndexer<int> indexer(&list, static_cast<Mode>(7), 5);
    // Index 5 stays uncorrected in a list of three, so reading the current item has to check the
    // range and give the default value.
    EXPECT_EQ(indexer.Index(), 5);
    EXPECT_EQ(indexer.CurrentItem(), 0);
    EXPECT_EQ(indexer.GetItem(1), 2);
}

TEST(ArrayIndexer, StoresItsIndexAndMode)
{
    std::vector<int> list{1, 2, 3};
    ArrayIndexer<> indexer(&list, Mode::Wrap, 1);
    EXPECT_EQ(StoredFields::Write(indexer), nlohmann::json({{"_index", 1}, {"_mode", 1}}));
    const Engine::FieldInfo* index = Engine::TypeInfo::Of<ArrayIndexer<>>().Field("_index");
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->HasAttribute("NoEdit"));
}

} // namespace
