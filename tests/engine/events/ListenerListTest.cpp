/*
 * Tests ListenerList, which joins two kinds of listeners in one raise: persistent ones, tied to a
 * target object and a method name, and ones added from code. Persistent listeners run first and
 * stay in the list even when they can't be called, while code listeners are removed by id or all
 * at once. Both kinds share the snapshot rule for changes made during a raise.
 */
#include "engine/events/ListenerList.h"

#include "support/ThrowingAsserts.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

class Target : public Object
{
public:
    using Object::Object;
};

/// A list with listeners recording their names and the raised argument.
struct Fixture
{
    ListenerList<int> list;
    std::vector<std::string> calls;

    ListenerList<int>::Listener Record(std::string name)
    {
        // The listener keeps the fixture's address and a copy of the name, so the fixture has to
        // stay in place for as long as the list is raised.
        return [this, name](int value) { calls.push_back(name + std::to_string(value)); };
    }
};

TEST(ListenerList, PersistentListenersRunFirstThenCodeAddedInOrder)
{
    Fixture f;
    Target a("a");
    Target b("b");
    f.list.AddListener(f.Record("code1-"));
    f.list.AddPersistentListener(&a, "OnA", f.Record("a-"));
    f.list.AddListener(f.Record("code2-"));
    f.list.AddPersistentListener(&b, "OnB", f.Record("b-"));

    f.list.Invoke(7);

    EXPECT_THAT(f.calls, ElementsAre("a-7", "b-7", "code1-7", "code2-7"));
    EXPECT_EQ(f.list.PersistentListenerCount(), 2u);
    EXPECT_EQ(f.list.PersistentMethodName(1), "OnB");
    EXPECT_EQ(f.list.PersistentTarget(0), &a);
}

TEST(ListenerList, PersistentListenerOfADestroyedTargetIsSkippedButKept)
{
    Fixture f;
    Target gone("gone");
    Target kept("kept");
    f.list.AddPersistentListener(&gone, "OnGone", f.Record("gone-"));
    f.list.AddPersistentListener(&kept, "OnKept", f.Record("kept-"));
    f.list.AddPersistentListener(nullptr, "OnNothing", f.Record("none-"));
    f.list.AddPersistentListener(&kept, "Unresolved", nullptr);

    // Entry 0 now reads as a null target but keeps its index and method name. With the null target
    // and the empty callback, three of the four entries are skipped and "kept" alone is called.
    Object::DestroyImmediate(&gone);
    f.list.Invoke(1);

    EXPECT_THAT(f.calls, ElementsAre("kept-1"));
    EXPECT_EQ(f.list.PersistentListenerCount(), 4u);
    EXPECT_EQ(f.list.PersistentTarget(0), nullptr);
    EXPECT_EQ(f.list.PersistentMethodName(0), "OnGone");
    EXPECT_EQ(f.list.PersistentMethodName(3), "Unresolved");
}

TEST(ListenerList, RaiseWorksOnASnapshotAcrossBothKinds)
{
    Fixture f;
    Target a("a");
    ListenerId victim;
    f.list.AddPersistentListener(&a, "Add", [&](int) { f.list.AddListener(f.Record("late-")); });
    f.list.AddListener([&](int) { f.list.RemoveListener(victim); });
    victim = f.list.AddListener(f.Record("victim-"));
    f.list.AddListener(f.Record("last-"));

    f.list.Invoke(1);
    // The persistent listener runs first and adds "late-", which this raise no longer picks up;
    // the next one removes the victim before its turn.
    EXPECT_THAT(f.calls, ElementsAre("last-1"));
    // Three were added from code, one left and "late-" came in. The persistent listener is not
    // part of this count.
    EXPECT_EQ(f.list.ListenerCount(), 3u);
}

TEST(ListenerList, OneTimeListenerRemovesItselfDuringTheRaise)
{
    Fixture f;
    // The id exists only once AddListener has returned, after the lambda was made. Sharing it
    // through a pointer lets the lambda read the value assigned later and keeps it alive beyond
    // this scope.
    auto id = std::make_shared<ListenerId>();
    *id = f.list.AddListener(
        [&f, id](int value)
        {
            f.calls.push_back("once" + std::to_string(value));
            f.list.RemoveListener(*id);
        });
    f.list.AddListener(f.Record("always"));

    f.list.Invoke(1);
    f.list.Invoke(2);

    EXPECT_THAT(f.calls, ElementsAre("once1", "always1", "always2"));
}

TEST(ListenerList, RemoveAllListenersKeepsPersistentOnes)
{
    Fixture f;
    Target a("a");
    f.list.AddPersistentListener(&a, "OnA", f.Record("a-"));
    f.list.AddListener(f.Record("code-"));
    EXPECT_TRUE(f.list.AddListener(nullptr).IsEmpty());

    f.list.RemoveAllListeners();
    f.list.Invoke(3);

    EXPECT_THAT(f.calls, ElementsAre("a-3"));
    EXPECT_EQ(f.list.ListenerCount(), 0u);
}

TEST(ListenerList, PersistentIndexOutOfRangeAsserts)
{
    ThrowingAsserts asserts;
    ListenerList<> list;
    // The list is empty, so even index 0 is out of range.
    EXPECT_THROW(list.PersistentMethodName(0), std::logic_error);
    EXPECT_THROW(list.PersistentTarget(0), std::logic_error);
}

} // namespace
