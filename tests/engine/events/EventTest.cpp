/*
 * Exercises Event, a list of callbacks raised in order of adding, mostly where listeners change
 * the list while it is being raised. Listeners append their names to a shared vector, so one
 * comparison shows both who ran and in what order. The rule under test is that a raise walks the
 * listeners present at its start, leaves out those removed since, and does not reach ones added on
 * the way.
 */
#include "engine/events/Event.h"

#include "support/ThrowingAsserts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

struct Probe
{
    std::vector<std::string>* calls;
    std::string name;

    void Hit(int value) { calls->push_back(name + std::to_string(value)); }
    void Other(int value) { calls->push_back(name + "-other" + std::to_string(value)); }
};

TEST(Event, CallsListenersInOrderAndRemovesThemById)
{
    Event<int, std::string> event;
    std::vector<std::string> calls;
    ListenerId first = event.Add([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    event.Add([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    // An empty callback is not stored and gets an empty id, so the count below stays at 2.
    EXPECT_TRUE(event.Add(nullptr).IsEmpty());
    EXPECT_EQ(event.Count(), 2u);

    event(1, "x");
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    EXPECT_FALSE(event.Remove(ListenerId()));
    event.Invoke(2, "y");

    EXPECT_THAT(calls, ElementsAre("a1x", "b1x", "b2y"));
    event.Clear();
    EXPECT_TRUE(event.Empty());
}

TEST(Event, RaiseWorksOnASnapshotOfItsListeners)
{
    Event<> event;
    std::vector<std::string> calls;
    // Both ids are declared ahead of the listeners that capture them by reference, because Add
    // returns an id only after its lambda has been built.
    ListenerId victim;
    ListenerId self;
    bool added = false;
    event.Add(
        [&]
        {
            calls.push_back("adder");
            if (!std::exchange(added, true))
                event.Add([&] { calls.push_back("added"); });
        });
    self = event.Add(
        [&]
        {
            calls.push_back("self");
            event.Remove(self);
        });
    event.Add(
        [&]
        {
            calls.push_back("remover");
            event.Remove(victim);
        });
    victim = event.Add([&] { calls.push_back("victim"); });

    // In the first raise "added" joins too late to be called, "self" has already run when it
    // leaves, and "victim" is removed before its turn. The second raise therefore finds adder,
    // remover and added; the flag keeps adder from adding another.
    event();
    EXPECT_THAT(calls, ElementsAre("adder", "self", "remover"));
    calls.clear();
    event();
    EXPECT_THAT(calls, ElementsAre("adder", "remover", "added"));
}

TEST(Event, ReentrantRaiseCallsEveryListenerAgainAndKeepsTheList)
{
    Event<int> event;
    std::vector<std::string> calls;
    event.Add(
        [&](int depth)
        {
            calls.push_back("a" + std::to_string(depth));
            if (depth == 0)
                event(1);
        });
    ListenerId b = event.Add(
        [&](int depth)
        {
            calls.push_back("b" + std::to_string(depth));
            event.Remove(b);
        });
    event.Add([&](int depth) { calls.push_back("c" + std::to_string(depth)); });

    // a0 raises the event again before b and c have had their turn at depth 0. The inner raise
    // runs a1, b1 and c1, and b1 removes b, so the outer raise skips b and ends with c0.
    event(0);
    EXPECT_THAT(calls, ElementsAre("a0", "a1", "b1", "c1", "c0"));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, ClearingOrDestroyingDuringARaiseStopsTheRest)
{
    std::vector<std::string> calls;
    Event<> cleared;
    cleared.Add([&] { cleared.Clear(); });
    cleared.Add([&] { calls.push_back("after clear"); });
    cleared();

    auto owned = std::make_unique<Event<>>();
    // The event dies while its own call is still on the stack, so the raise may not touch the
    // event's members once this listener returns.
    owned->Add([&] { owned.reset(); });
    owned->Add([&] { calls.push_back("after destroy"); });
    (*owned)();

    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(cleared.Empty());
}

TEST(Event, MemberMethodRemovalTakesTheMostRecentMatch)
{
    std::vector<std::string> calls;
    Probe p{&calls, "p"};
    Probe q{&calls, "q"};
    Event<int> event;
    event.Add(&p, &Probe::Hit);
    event.Add(&q, &Probe::Hit);
    event.Add(&p, &Probe::Hit);
    event.Add(&p, &Probe::Other);

    // Takes out the third entry, not the first: p1 still comes before q1 in the result. Removing
    // the first would have given q1, p1, p-other1.
    EXPECT_TRUE(event.Remove(&p, &Probe::Hit));
    event(1);
    EXPECT_THAT(calls, ElementsAre("p1", "q1", "p-other1"));

    EXPECT_TRUE(event.Remove(&p, &Probe::Hit));
    EXPECT_FALSE(event.Remove(&p, &Probe::Hit));
    EXPECT_TRUE(event.Remove(&q, &Probe::Hit));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, AddingAMethodWithoutTargetAsserts)
{
    // While this is in scope a failed assert arrives as std::logic_error, which the test can
    // catch.
    ThrowingAsserts asserts;
    Event<int> event;
    EXPECT_THROW(event.Add(static_cast<Probe*>(nullptr), &Probe::Hit), std::logic_error);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, CopyHasTheSameListenersButChangesAlone)
{
    std::vector<std::string> calls;
    Event<> original;
    ListenerId id = original.Add([&] { calls.push_back("shared"); });
    Event<> copy = original;
    // The copy keeps the ids of the original, so an id handed out by one works on the other
    // without changing it.
    EXPECT_TRUE(copy.Remove(id));
    copy.Add([&] { calls.push_back("copy only"); });

    original();
    copy();
    EXPECT_THAT(calls, ElementsAre("shared", "copy only"));
}

} // namespace
