/*
 * Checks that the groups of a regex match can be looped over in order, the whole match first, and
 * more than once.
 */
#include "framework/core/extensions/RegexExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace Zemu::Extensions;
using ::testing::ElementsAre;

namespace
{

TEST(RegexExtensions, EnumeratesTheGroupsInOrderEachTimeFromTheStart)
{
    // A named string is needed because the match keeps iterators into it and must not outlive it.
    std::string text = "size=12x7";
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, std::regex(R"((\w+)=(\d+)x(\d+))")));
    auto groups = RegexExtensions::Enumerate(match);
    for (int pass = 0; pass < 2; ++pass)
    {
        std::vector<std::string> texts;
        for (const auto& group : groups)
            texts.push_back(group.str());
        EXPECT_THAT(texts, ElementsAre("size=12x7", "size", "12", "7"));
    }
}

} // namespace
