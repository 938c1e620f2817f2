/*
 * Gives argument lists to AppOptions::Parse and checks both outcomes: a filled options value, or
 * no value and a message in the caller's error string. The refusals are rows of a table that one
 * parameterised test runs through, so another wrong command line needs only another row.
 */
#include "app/AppOptions.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(AppOptions, ReadsEveryOption)
{
    std::string error;
    std::optional<AppOptions> options =
        AppOptions::Parse({"--headless", "--frames", "120", "--screenshot", "shot.png", "--scene", "Smoke",
                           "--script", "run.txt", "--developer"},
                          error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 120);
    EXPECT_EQ(options->screenshot, "shot.png");
    EXPECT_EQ(options->scene, "Smoke");
    EXPECT_EQ(options->script, "run.txt");
    EXPECT_TRUE(options->developer);

    // An empty command line is valid: the scene falls back to "Game" and the script stays unset.
    options = AppOptions::Parse({}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->scene, "Game");
    EXPECT_FALSE(options->script);
}

struct WrongArguments
{
    const char* name;
    std::vector<std::string> arguments;
    const char* error;
};

class AppOptionsWrong : public ::testing::TestWithParam<WrongArguments>
{
};

TEST_P(AppOptionsWrong, AreRefusedWithTheReason)
{
    std::string error;
    EXPECT_FALSE(AppOptions::Parse(GetParam().arguments, error));
    EXPECT_EQ(error, GetParam().error);
}

// An option whose value is missing is reported like an unknown one, while a value that can't be
// used is quoted. "12x" must not be read as 12 with its tail dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppOptionsWrong,
    ::testing::Values(
        WrongArguments{"UnknownOption", {"--fast"}, "unknown or incomplete argument '--fast'"},
        WrongArguments{
            "ScriptWithoutFile", {"--headless", "--script"}, "unknown or incomplete argument '--script'"},
        WrongArguments{"NoFrames", {"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        WrongArguments{
            "FramesAsText", {"--frames", "12x"}, "--frames needs a whole number of at least 1, not '12x'"}),
    [](const auto& row) { return Support::CaseName(row.param.name); });

} // namespace
