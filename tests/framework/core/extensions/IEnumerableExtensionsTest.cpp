/*
 * Checks helpers over sequences: joining items into text, picking the smallest or largest item by
 * a key, filtering out nulls and testing that nothing matches. The containers vary between vectors
 * and lists, and the items between numbers, optionals, text pointers, raw object pointers and Ref
 * handles. Null, empty and destroyed items all count as missing when joined, and argument errors
 * are told apart from the error for an empty sequence.
 */
#include "framework/core/extensions/IEnumerableExtensions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using namespace Zemu::Extensions;
using ::testing::ElementsAre;

namespace
{

class Token : public Behaviour
{
public:
    static void Describe(TypeBuilder<Token>& type) { type.Base<Behaviour>(); }
};

struct JoinCase
{
    std::vector<const char*> items;
    char concatChar;
    bool insertSpace;
    std::string text;
};

class IEnumerableExtensionsJoin : public ::testing::TestWithParam<JoinCase>
{
};

TEST_P(IEnumerableExtensionsJoin, JoinsTextsAndTrimsOneTrailingSeparator)
{
    const JoinCase& c = GetParam();
    EXPECT_EQ(IEnumerableExtensions::ToConcattedString(c.items, c.concatChar, c.insertSpace), c.text);
}

// Exactly one trailing separator is removed, so empty items stay visible. {"a", ""} is written as
// "a, , " and trimmed to "a, "; {"", ""} with '|' gives "||" and then "|". An empty list gives an
// empty text.
INSTANTIATE_TEST_SUITE_P(Cases, IEnumerableExtensionsJoin,
                         ::testing::Values(JoinCase{{"1", nullptr, "a"}, ',', true, "1, NULL, a"},
                                           JoinCase{{"1", nullptr, "a"}, ';', false, "1;NULL;a"},
                                           JoinCase{{}, ',', true, ""}, JoinCase{{"a", ""}, ',', true, "a, "},
                                           JoinCase{{"", ""}, '|', false, "|"}),
                         [](const auto& row) { return Support::CaseName(row.param.text); });

TEST(IEnumerableExtensions, JoinWritesNumbersAndObjectsInTheirValueTexts)
{
    Runtime runtime;
    Token* live = SceneObject::Create("live")->AddComponent<Token>();
    Token* gone = SceneObject::Create("gone")->AddComponent<Token>();
    // The pointer in gone stays non-null after this, but it must be written as NULL just like the
    // real null beside it.
    Object::Destroy(gone);
    EXPECT_EQ(IEnumerableExtensions::ToConcattedString(std::vector<Token*>{live, gone, nullptr}),
              "live (Token), NULL, NULL");
    // A float with no fraction is written without a decimal point, so -2 stays "-2".
    EXPECT_EQ(IEnumerableExtensions::ToConcattedString(std::list<float>{1.5f, -2}), "1.5, -2");
    EXPECT_EQ(IEnumerableExtensions::ToConcattedString(std::vector<std::optional<int>>{3, std::nullopt}, '/'),
              "3/ NULL");
}

TEST(IEnumerableExtensions, TypedJoinConvertsEachPresentItem)
{
    int calls = 0;
    // The optional is read without a check. That holds because the join writes NULL for an empty
    // item itself and does not call the converter for it.
    auto describe = [&](const std::optional<int>& n) -> std::optional<std::string>
    {
        ++calls;
        if (*n < 0)
            return std::nullopt;
        return "#" + std::to_string(*n);
    };
    std::vector<std::optional<int>> numbers{1, std::nullopt, -1, 2};
    // The converter runs for 1, -1 and 2, hence three calls. The first NULL is the empty item; the
    // second comes from the empty result for -1.
    EXPECT_EQ(IEnumerableExtensions::ToConcattedString(numbers, describe), "#1, NULL, NULL, #2");
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(IEnumerableExtensions::ToConcattedString(std::vector<int>{}, [](int) { return "x"; }), "");
    std::function<std::string(int)> missing;
    try
    {
        // The list is empty, so the converter would not be needed, but a missing one is refused
        // all the same.
        IEnumerableExtensions::ToConcattedString(std::vector<int>{}, missing);
        FAIL() << "expected an error";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "toString");
    }
}

TEST(IEnumerableExtensions, MinAndMaxByKeepTheFirstOfEqualKeys)
{
    // Two pairs of items tie: "b" and "c" have 2, "a" and "d" have 1. The earlier item of each
    // pair must win.
    std::vector<std::pair<std::string, int>> scores{{"b", 2}, {"a", 1}, {"c", 2}, {"d", 1}};
    auto score = [](const std::pair<std::string, int>& entry) { return entry.second; };
    EXPECT_EQ(IEnumerableExtensions::MaxBy(scores, score).first, "b");
    EXPECT_EQ(IEnumerableExtensions::MinBy(scores, score).first, "a");
    // The result is the item 5, not its key -5.
    EXPECT_EQ(IEnumerableExtensions::MaxBy(std::vector<int>{5}, [](int n) { return -n; }), 5);
}

TEST(IEnumerableExtensions, ScansThrowForMissingArgumentsThenForAnEmptySequence)
{
    std::vector<int> none;
    std::function<int(int)> noSelector;
    std::function<bool(int, int)> noPredicate;
    // std::invalid_argument derives from std::logic_error, so its handler has to come first. In
    // the other order a missing argument would be reported as "operation" too.
    auto message = [](const std::function<void()>& scan) -> std::string
    {
        try
        {
            scan();
        }
        catch (const std::invalid_argument& error)
        {
            return std::string("argument: ") + error.what();
        }
        catch (const std::logic_error& error)
        {
            return std::string("operation: ") + error.what();
        }
        return "none";
    };
    // Sequence, selector and predicate are all unusable here. The selector is reported first, then
    // the predicate in the next call, and the empty sequence only once the arguments are valid.
    EXPECT_EQ(message([&] { IEnumerableExtensions::FindByComparison(none, noSelector, noPredicate); }),
              "argument: selector");
    EXPECT_EQ(message(
                  [&]
                  {
                      IEnumerableExtensions::FindByComparison(
                          none, [](int n) { return n; }, noPredicate);
                  }),
              "argument: predicate");
    EXPECT_EQ(message([&] { IEnumerableExtensions::MinBy(none, [](int n) { return n; }); }),
              "operation: Sequence is empty");
    EXPECT_EQ(message([&] { IEnumerableExtensions::MaxBy(none, [](int n) { return n; }); }),
              "operation: Sequence is empty");
}

TEST(IEnumerableExtensions, WhereNotNullFiltersWhenWalked)
{
    Runtime runtime;
    Token* a = SceneObject::Create("a")->AddComponent<Token>();
    Token* b = SceneObject::Create("b")->AddComponent<Token>();
    std::vector<Ref<Token>> tokens{a, Ref<Token>(), b};
    auto present = IEnumerableExtensions::WhereNotNull(tokens);
    // This runs after the filtered sequence was made but before it is walked. Only b is seen, so
    // the null check happens during the walk, not when WhereNotNull is called.
    Object::Destroy(a);
    std::vector<Token*> seen;
    for (const Ref<Token>& token : present)
        seen.push_back(token.Get());
    EXPECT_THAT(seen, ElementsAre(b));
}

TEST(IEnumerableExtensions, NoneHoldsWhenNoItemMatches)
{
    std::vector<int> numbers{1, 3, 5};
    EXPECT_TRUE(IEnumerableExtensions::None(numbers, [](int n) { return n % 2 == 0; }));
    EXPECT_FALSE(IEnumerableExtensions::None(numbers, [](int n) { return n > 4; }));
    // The predicate accepts anything, but an empty sequence has no item to match.
    EXPECT_TRUE(IEnumerableExtensions::None(std::vector<int>{}, [](int) { return true; }));
}

} // namespace
