/*
 * Exercises whole-file writes, reads and copies on a temporary folder, then the data folder lookup
 * that follows an environment variable. A write has to replace the earlier content completely or,
 * when the hook stops it before the replace, leave the old file as it was. Failures come back as
 * results to be tested, not as exceptions. The hook and the data folder are reached through static
 * calls, so the tests that change them also put them back.
 */
#include "engine/files/FileSystem.h"
#include "engine/files/PersistentData.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace
{

using namespace Engine;

class FileSystemTest : public ::testing::Test
{
protected:
    // A hook left in place would go on stopping the writes of later tests.
    void TearDown() override { FileSystem::SetBeforeReplaceHook(nullptr); }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    std::size_t FileCount() const
    {
        // Counts direct entries without descending, so a forgotten temporary file beside the
        // target would show.
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }

    Support::TempFolder tempFolder{"files"};
    // Must stay below tempFolder: members initialise in declaration order and this one reads it.
    std::filesystem::path folder = tempFolder.Path();
};

TEST_F(FileSystemTest, WritesReadsAndCopiesWholeFiles)
{
    std::string path = PathOf("a.txt");
    ASSERT_TRUE(FileSystem::WriteAllText(path, "first"));
    ASSERT_TRUE(FileSystem::WriteAllText(path, "second"));
    EXPECT_EQ(*FileSystem::ReadAllText(path), "second");
    ASSERT_TRUE(FileSystem::Copy(path, PathOf("b.txt")));
    EXPECT_EQ(*FileSystem::ReadAllText(PathOf("b.txt")), "second");
    EXPECT_EQ(FileCount(), 2u);
    EXPECT_TRUE(FileSystem::CreateFolder(PathOf("x/y")));
    EXPECT_TRUE(FileSystem::IsFolder(PathOf("x/y")));
}

TEST_F(FileSystemTest, AWriteStoppedBeforeTheReplaceLeavesThePreviousFile)
{
    std::string path = PathOf("settings.xml");
    ASSERT_TRUE(FileSystem::WriteAllText(path, "old"));
    FileSystem::SetBeforeReplaceHook([](const std::string&) { return false; });
    EXPECT_FALSE(FileSystem::WriteAllText(path, "new"));
    EXPECT_EQ(*FileSystem::ReadAllText(path), "old");
}

TEST_F(FileSystemTest, MissingFilesAreErrors)
{
    Result<Bytes> missing = FileSystem::ReadAllBytes(PathOf("none"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error().find("none"), std::string::npos);
    // A write does not create missing parent folders; CreateFolder does.
    EXPECT_FALSE(FileSystem::WriteAllText(PathOf("no/folder/file"), "x"));
}

TEST_F(FileSystemTest, PersistentDataFollowsTheEnvironment)
{
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string previous = std::getenv("BRINDLET_DATA_DIR") ? std::getenv("BRINDLET_DATA_DIR") : "";
    ::setenv("BRINDLET_DATA_DIR", PathOf("data").c_str(), 1);
    // Reset has to follow the change of the variable, here and after the restore, so that the
    // folder is worked out afresh.
    PersistentData::Reset();
    EXPECT_EQ(PersistentData::Path(), PathOf("data"));
    EXPECT_TRUE(FileSystem::IsFolder(PathOf("data")));
    if (previous.empty())
        ::unsetenv("BRINDLET_DATA_DIR");
    else
        ::setenv("BRINDLET_DATA_DIR", previous.c_str(), 1);
    PersistentData::Reset();
}

} // namespace
