/*
 * Checks the list helpers for index lookups, removing, moving, appending, shuffling, cleaning,
 * destroying and converting to a base type. Tests on plain values stand alone, while tests on
 * engine objects use a fixture that holds a Runtime and three pieces. Bad indices are not thrown:
 * Extract and Move log an error, which a LogCapture created beforehand collects for comparison.
 * Const vectors stand for read-only lists, which the helpers leave at their size.
 */
#include "framework/core/extensions/IListExtensions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/math/Random.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Zemu::Extensions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace
{

class Piece : public Behaviour
{
public:
    static void Describe(TypeBuilder<Piece>& type) { type.Base<Behaviour>(); }
};

/// Three live pieces, the middle one destroyed on request.
class IListExtensionsTest : public ::testing::Test
{
protected:
    Piece* Make(const std::string& name) { return SceneObject::Create(name)->AddComponent<Piece>(); }

    // Members are initialised in the order of declaration, so the runtime must stay above the
    // pieces: their initialisers create scene objects.
    Runtime runtime;
    Piece* first = Make("first");
    Piece* middle = Make("middle");
    Piece* last = Make("last");
};

TEST(IListExtensions, IndexChecksAndReadsGiveNeutralAnswersOutsideTheList)
{
    std::vector<int> numbers{4, 7, 9};
    std::vector<int> none;
    EXPECT_TRUE(IListExtensions::IsValidIndex(numbers, 2));
    EXPECT_FALSE(IListExtensions::IsValidIndex(numbers, 3));
    EXPECT_FALSE(IListExtensions::IsValidIndex(numbers, -1));
    // 7 at index 1 is the first number above 5.
    EXPECT_EQ(IListExtensions::IndexOfFirst(numbers, [](int n) { return n > 5; }), 1);
    EXPECT_EQ(IListExtensions::IndexOfFirst(numbers, [](int n) { return n > 9; }), -1);
    // An empty predicate gives -1, the same answer as no match, rather than an exception.
    EXPECT_EQ(IListExtensions::IndexOfFirst(numbers, std::function<bool(int)>()), -1);
    EXPECT_EQ(IListExtensions::LastOrDefault(numbers), 9);
    EXPECT_EQ(IListExtensions::LastOrDefault(none), 0);
}

TEST_F(IListExtensionsTest, TryGetAtSetsADestroyedEntryButAnswersFalse)
{
    std::vector<Piece*> pieces{first, middle, nullptr};
    Object::Destroy(middle);
    // Starting from last makes every write to the output visible, including a write of null.
    Piece* element = last;
    EXPECT_TRUE(IListExtensions::TryGetAt(pieces, 0, element));
    EXPECT_EQ(element, first);
    // A destroyed entry is still copied to the output; only the returned false tells the caller
    // that it is unusable.
    EXPECT_FALSE(IListExtensions::TryGetAt(pieces, 1, element));
    EXPECT_EQ(element, middle);
    EXPECT_FALSE(IListExtensions::TryGetAt(pieces, 2, element));
    EXPECT_EQ(element, nullptr);
    // The output is null from the call before, so it is reset here to show that an index outside
    // the list clears it too.
    element = last;
    EXPECT_FALSE(IListExtensions::TryGetAt(pieces, -1, element));
    EXPECT_EQ(element, nullptr);

    std::vector<int> numbers{0};
    int number = 5;
    // Zero is an ordinary number and not a missing entry, so the answer is true.
    EXPECT_TRUE(IListExtensions::TryGetAt(numbers, 0, number));
    EXPECT_EQ(number, 0);
}

TEST(IListExtensions, ExtractRemovesTheFirstEqualItemAndReportsBadIndices)
{
    LogCapture capture;
    std::vector<int> numbers{3, 5, 3};
    // The item is read at index 2 but removed by equality, so the 3 at index 0 goes. {3, 5, 3}
    // becomes {5, 3}, not {3, 5}.
    EXPECT_EQ(IListExtensions::Extract(numbers, 2), 3);
    EXPECT_THAT(numbers, ElementsAre(5, 3));
    // The list now has two items, so the same index is past its end: the default 0 is returned and
    // an error is logged.
    EXPECT_EQ(IListExtensions::Extract(numbers, 2), 0);
    EXPECT_EQ(IListExtensions::Extract(numbers, -1), 0);
    EXPECT_THAT(numbers, ElementsAre(5, 3));
    const std::vector<int> readOnly{1, 2};
    // The index is valid, but the list cannot be changed, so the answer is 0 and not the stored 1.
    EXPECT_EQ(IListExtensions::Extract(readOnly, 0), 0);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("Can't extract item at index 2. ICollection size is 2.",
                            "Can't extract item at index -1. ICollection size is 2.",
                            "Can't extract item from ICollection that is read-only."));
}

struct MoveCase
{
    int oldIndex;
    int newIndex;
    std::vector<std::string> result;
};

class IListExtensionsMove : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(IListExtensionsMove, MovesByIndexWithAForwardMoveLandingOneBefore)
{
    std::vector<std::string> letters{"a", "b", "c", "d"};
    IListExtensions::Move(letters, GetParam().oldIndex, GetParam().newIndex);
    EXPECT_EQ(letters, GetParam().result);
}

// The target index refers to the list before the item is taken out, so a forward move lands one
// place earlier: 0 to 3 takes "a" out and puts it back at index 2, giving b, c, a, d. For the same
// reason 1 to 2 changes nothing. Targets outside the list are clamped: 9 and 4 act like 3, and -5
// acts like 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, IListExtensionsMove,
    ::testing::Values(MoveCase{0, 3, {"b", "c", "a", "d"}}, MoveCase{3, 0, {"d", "a", "b", "c"}},
                      MoveCase{0, 9, {"b", "c", "a", "d"}}, MoveCase{0, 4, {"b", "c", "a", "d"}},
                      MoveCase{1, 2, {"a", "b", "c", "d"}}, MoveCase{2, -5, {"c", "a", "b", "d"}},
                      MoveCase{1, 1, {"a", "b", "c", "d"}}),
    [](const auto& row) { return Support::CaseName(row.param.oldIndex, "to", row.param.newIndex); });

TEST(IListExtensions, MoveReportsBadIndicesMissingItemsAndNullItems)
{
    LogCapture capture;
    std::vector<std::string> letters{"a", "b", "c", "d"};
    IListExtensions::Move(letters, 5, 0);
    // A missing item is looked up as index -1, and that is the index shown in the logged message.
    IListExtensions::Move(letters, std::string("x"), 0);
    IListExtensions::Move(letters, std::string("c"), 0);
    EXPECT_THAT(letters, ElementsAre("c", "a", "b", "d"));

    int value = 1;
    std::vector<int*> pointers{&value};
    // A null item is refused before any lookup, so it gets its own message instead of one about
    // index -1.
    IListExtensions::Move(pointers, static_cast<int*>(nullptr), 0);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("Can't move item from index 5. List size is 4.",
                            "Can't move item from index -1. List size is 4.", "Unable to move item NULL."));
}

TEST(IListExtensions, AddParamRangeAppendsItemsOrWholeListsInOrder)
{
    std::vector<int> numbers{1};
    IListExtensions::AddParamRange(numbers, 2, 3);
    // Whole lists are spliced in one after another, and the empty one adds nothing.
    IListExtensions::AddParamRange(numbers, std::vector<int>{4, 5}, std::vector<int>{}, std::vector<int>{6});
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(IListExtensions, ShuffleKeepsTheItemsAndDrawsNothingForOneItem)
{
    // Both draws follow the same seed. If shuffling one item used up a random number, the draw
    // after it would come from a later place in the sequence and the two would differ.
    Random::InitState(11);
    std::vector<int> single{7};
    IListExtensions::Shuffle(single);
    int drawAfterShuffle = Random::Range(0, 1000000);
    Random::InitState(11);
    EXPECT_EQ(Random::Range(0, 1000000), drawAfterShuffle);
    EXPECT_THAT(single, ElementsAre(7));

    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    IListExtensions::Shuffle(numbers);
    // Only the contents are compared, since the order depends on the random state.
    EXPECT_THAT(numbers, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(IListExtensionsTest, CleanUpDropsNullAndDestroyedEntries)
{
    std::vector<Piece*> pointers{nullptr, first, middle, nullptr, last};
    std::vector<Ref<Piece>> refs{first, Ref<Piece>(), middle, last};
    // Both lists were filled while middle was alive, so it is dropped for being destroyed and not
    // for being null.
    Object::Destroy(middle);
    IListExtensions::CleanUp(pointers);
    IListExtensions::CleanUp(refs);
    EXPECT_THAT(pointers, ElementsAre(first, last));
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].Get(), first);
    EXPECT_EQ(refs[1].Get(), last);
}

TEST_F(IListExtensionsTest, CleanIterateRemovesNullEntriesAndYieldsDestroyedOnes)
{
    std::vector<Piece*> pieces{nullptr, first, nullptr, nullptr, middle, last, nullptr};
    Object::Destroy(middle);
    auto sequence = IListExtensions::CleanIterate(pieces);
    // Making the sequence changes nothing; all seven entries remain until the loop runs.
    EXPECT_EQ(pieces.size(), 7u);
    std::vector<Piece*> seen;
    for (Piece* piece : sequence)
        seen.push_back(piece);
    // Only real nulls are removed, including the one at the end. The destroyed middle is yielded
    // and stays in the list, unlike with CleanUp.
    EXPECT_THAT(seen, ElementsAre(first, middle, last));
    EXPECT_THAT(pieces, ElementsAre(first, middle, last));
}

TEST_F(IListExtensionsTest, CleanIterateReadsTheListAsItIsAtEachStep)
{
    std::vector<Piece*> pieces{first, nullptr};
    std::vector<Piece*> seen;
    for (Piece* piece : IListExtensions::CleanIterate(pieces))
    {
        seen.push_back(piece);
        // The list becomes first, null, last, null in the middle of the walk. The insertion may
        // move the vector's storage, so the sequence must not hold an iterator into it between
        // steps.
        if (piece == first)
            pieces.insert(pieces.begin() + 1, {nullptr, last});
    }
    EXPECT_THAT(seen, ElementsAre(first, last));
    EXPECT_THAT(pieces, ElementsAre(first, last));
}

TEST_F(IListExtensionsTest, CleanIterateOverAReadOnlyListSkipsNullEntries)
{
    const std::vector<Piece*> pieces{nullptr, first, nullptr, last};
    std::vector<Piece*> seen;
    for (Piece* piece : IListExtensions::CleanIterate(pieces))
        seen.push_back(piece);
    EXPECT_THAT(seen, ElementsAre(first, last));
    // The nulls were skipped but not removed, because the list is const.
    EXPECT_EQ(pieces.size(), 4u);
}

TEST_F(IListExtensionsTest, DestroyAndClearDestroysSceneObjectsAndEmptiesWritableLists)
{
    SceneObject* loose = SceneObject::Create("loose");
    // The null entry checks that DestroyAndClear passes over missing objects.
    std::vector<SceneObject*> objects{loose, nullptr};
    std::vector<Ref<Piece>> components{first, middle};
    const std::vector<Piece*> readOnly{last};
    IListExtensions::DestroyAndClear(objects);
    IListExtensions::DestroyAndClear(components);
    // The piece in the const list is destroyed as well, but its entry stays.
    IListExtensions::DestroyAndClear(readOnly);
    EXPECT_THAT(objects, IsEmpty());
    EXPECT_THAT(components, IsEmpty());
    EXPECT_EQ(readOnly.size(), 1u);
    // For components the owning scene object is destroyed, not just the component. The loop
    // reaches it through pieces that are already destroyed, so it relies on them still being
    // readable.
    for (const Object* object : std::vector<const Object*>{loose, first->GetSceneObject(),
                                                           middle->GetSceneObject(), last->GetSceneObject()})
        EXPECT_FALSE(object->IsAlive());
}

TEST_F(IListExtensionsTest, BaseTypeCopiesKeepTheOrder)
{
    std::vector<Piece*> pieces{last, first};
    // The expected pointers are cast first so that both sides are compared as Component pointers.
    EXPECT_THAT(IListExtensions::ToBaseTypeArray<Component>(pieces),
                ElementsAre(static_cast<Component*>(last), static_cast<Component*>(first)));
    std::vector<Ref<Behaviour>> refs =
        IListExtensions::ToBaseTypeList<Behaviour>(std::vector<Ref<Piece>>{middle});
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0].Get(), middle);
}

} // namespace
