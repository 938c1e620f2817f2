/*
 * Checks that parsed JSON keeps its member order and that malformed text gives an error.
 */
#include "engine/text/Json.h"

#include <gtest/gtest.h>

namespace
{

using Engine::JsonText;

TEST(JsonText, KeepsMembersInFileOrder)
{
    // The keys are not in alphabetical order, so a parser that sorts them would fail.
    auto parsed = JsonText::Parse(R"({"zeta": "1", "alpha": "2", "mid": "3"})");
    ASSERT_TRUE(parsed);
    std::string keys;
    for (const auto& [key, value] : parsed->items())
        keys += key;
    EXPECT_EQ(keys, "zetaalphamid");
    EXPECT_EQ(JsonText::Write(*parsed, false), R"({"zeta":"1","alpha":"2","mid":"3"})");
}

TEST(JsonText, MalformedTextIsAnErrorWithAReason)
{
    auto parsed = JsonText::Parse(R"({"a": )");
    EXPECT_FALSE(parsed);
    EXPECT_FALSE(parsed.Error().empty());
}

} // namespace
