/*
 * Checks a stack of fixed capacity that discards its oldest item to make room, while arrays,
 * iteration and indexing run from oldest to newest. Popping or peeking when empty gives a default
 * value, but indexing past the end throws.
 */
#include "framework/services/collections/LimitedStack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using testing::ElementsAre;
using Zemu::Collections::LimitedStack;

TEST(LimitedStack, APushBeyondTheCapacityDropsTheOldest)
{
    // A capacity of 0 is raised to 1, so one item still fits.
    EXPECT_EQ(LimitedStack<int>(0).Capacity(), 1);
    LimitedStack<std::string> stack(3);
    for (const char* item : {"a", "b", "c", "d"})
        stack.Push(item);
    EXPECT_THAT(stack.ToArray(), ElementsAre("b", "c", "d"));
    EXPECT_THAT(std::vector<std::string>(stack.begin(), stack.end()), ElementsAre("b", "c", "d"));
    EXPECT_EQ(stack[0], "b");
    EXPECT_THROW((void)stack[3], std::out_of_range);
    EXPECT_EQ(stack.Pop(), "d");
    EXPECT_EQ(stack.Pop(), "c");
    EXPECT_EQ(stack.Pop(), "b");
    EXPECT_EQ(stack.Pop(), "");
    EXPECT_EQ(stack.Peek(), "");
}

TEST(LimitedStack, PopTakesTheNewestAndPeekLeavesIt)
{
    LimitedStack<char> stack(5);
    for (char item : {'a', 'b', 'a'})
        stack.Push(item);
    // Only the newest of the two 'a' items goes; the first stays at the bottom.
    EXPECT_EQ(stack.Pop(), 'a');
    EXPECT_THAT(stack.ToArray(), ElementsAre('a', 'b'));
    EXPECT_EQ(stack.Peek(), 'b');
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_TRUE(stack.Contains('a'));
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
}

} // namespace
