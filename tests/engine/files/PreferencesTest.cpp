/*
 * Follows the preference store from its JSON file to the typed getters and back, with the file
 * read again after changes to show that they were written. Each test has a temporary data folder,
 * so the stores start apart. A file that can't be parsed is moved aside under a new name and the
 * store goes on empty.
 */
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Preferences.h"

#include "support/TempDataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;

TEST(Preferences, ReadsItsFileInTheDataFolderAndWritesEveryChange)
{
    Support::TempDataFolder folder;
    // The file has to be there before the first read, which must find 3 in it.
    ASSERT_TRUE(FileSystem::WriteAllText(folder.File("preferences.json"), "{\"volume\": 3}"));
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    Preferences::SetString("name", "Ada");
    Preferences::SetInt("volume", 7);
    EXPECT_TRUE(Preferences::HasKey("name"));
    EXPECT_EQ(Preferences::GetString("name"), "Ada");
    EXPECT_EQ(Preferences::GetInt("volume"), 7);
    // "name" holds a string, so asking for an int yields the default and converts nothing.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetString("missing", "none"), "none");

    Preferences::DeleteKey("name");
    EXPECT_FALSE(Preferences::HasKey("name"));
    // The comparison is exact: four spaces of indent, and no line break at the end.
    EXPECT_EQ(*FileSystem::ReadAllText(folder.File("preferences.json")), "{\n    \"volume\": 7\n}");
}

TEST(Preferences, DeleteAllEmptiesTheStoreAndItsFile)
{
    Support::TempDataFolder folder;
    Preferences::SetInt("a", 1);
    Preferences::SetString("b", "x");
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_EQ(*FileSystem::ReadAllText(folder.File("preferences.json")), "{}");
}

TEST(Preferences, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty)
{
    Support::TempDataFolder folder;
    // The closing brace is left out, which makes the JSON unreadable.
    ASSERT_TRUE(FileSystem::WriteAllText(folder.File("preferences.json"), "{\"a\": 1"));
    LogCapture capture;
    // This read makes the store load its file, so the log capture must already be running.
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_THAT(
        capture.Messages(LogLevel::Error),
        ::testing::ElementsAre(::testing::AllOf(
            ::testing::StartsWith("Preferences: '" + folder.File("preferences.json") + "' can't be read"),
            ::testing::EndsWith("it is kept as '" + folder.File("preferences.json") +
                                ".damaged' and the store starts empty."))));
    // The damaged text survives unchanged and can still be mended by hand.
    EXPECT_EQ(*FileSystem::ReadAllText(folder.File("preferences.json.damaged")), "{\"a\": 1");
}

} // namespace
