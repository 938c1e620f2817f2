/*
 * Compares the path helper's results with exact strings, and its folder functions with what
 * appears on disk. The pure text functions run as one table of named rows, while the functions
 * that report problems are called under a log capture so that their messages can be compared too.
 * The folder tests share a fixture that points the application's data path at a temporary folder.
 * In the expected values separators are forward slashes unless a call asks for another one.
 */
#include "framework/core/helpers/ZemuPath.h"

#include "engine/core/Application.h"
#include "engine/diagnostics/LogCapture.h"

#include "support/TempDataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace
{

using ::testing::ElementsAre;
using Zemu::Helpers::ZemuPath;

// Holds a call's result and the wanted value as optionals, so one table can serve functions that
// return plain text and functions that may return nothing. The name becomes the test's name, so it
// must be unique and contain only characters GoogleTest accepts.
struct PathCase
{
    const char* name;
    std::optional<std::string> actual;
    std::optional<std::string> expected;
};

class ZemuPathText : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(ZemuPathText, GivesTheExactPath)
{
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// Builds the expected absolute path from the process's current folder. Normalising is purely
// lexical, so neither the file nor its folders need to exist.
std::string FromWorkingFolder(const std::string& path)
{
    return (std::filesystem::current_path() / path).lexically_normal().string();
}

// The helper calls run while the parameter list is built, before any test body, so no fixture has
// set a data path yet. An extension is searched for only in the last part: dir.v2/file keeps its
// dot, and file.tar.gz loses just .gz. For /g/Assets/UI/Assets/i.png, cutting after the first
// Assets leaves UI/Assets/i.png and cutting after the last leaves i.png. A resource path is cut
// after the last Resources folder and also loses its extension.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZemuPathText,
    ::testing::Values(
        PathCase{"UnifyBothSlashes", ZemuPath::UnifySeparators("a\\b/c"), "a/b/c"},
        PathCase{"UnifyToBackslash", ZemuPath::UnifySeparators("a\\b/c", '\\'), "a\\b\\c"},
        PathCase{"CombineUnifiesAndTrims", ZemuPath::Combine("a", "b\\c/"), "a/b/c"},
        PathCase{"CombineRestartsAtRootedPart", ZemuPath::Combine("a", "\\root", "x"), "/root/x"},
        PathCase{"CombineSkipsEmptyPart", ZemuPath::Combine("a/", ""), "a"},
        PathCase{"RemoveExtensionOfFileOnly", ZemuPath::RemoveExtension("dir.v2/file.tar.gz"),
                 "dir.v2/file.tar"},
        PathCase{"RemoveExtensionWithoutOne", ZemuPath::RemoveExtension("dir.v2/file"), "dir.v2/file"},
        PathCase{"AbsoluteKeepsRooted", ZemuPath::ToAbsolutePath("\\game\\Assets"), "/game/Assets"},
        PathCase{"AbsoluteOfRelative", ZemuPath::ToAbsolutePath("x/../y"), FromWorkingFolder("y")},
        PathCase{"RelativeAfterFirst", ZemuPath::GetPathRelative("/g/Assets/UI/Assets/i.png", "Assets", true),
                 "UI/Assets/i.png"},
        PathCase{"RelativeAfterLast",
                 ZemuPath::GetPathRelative("/g/Assets/UI/Assets/i.png", "Assets", true, true), "i.png"},
        PathCase{"RelativeKeepsOrigin", ZemuPath::GetPathRelative("/g/Assets/UI/i.png", "Assets", false),
                 "Assets/UI/i.png"},
        PathCase{"ProjectPath", ZemuPath::ToProjectPath("/g/Assets/UI/i.png"), "UI/i.png"},
        PathCase{"AssetPath", ZemuPath::ToAssetPath("\\g\\Assets\\UI\\i.png"), "Assets/UI/i.png"},
        PathCase{"ResourcePathAfterLastResources",
                 ZemuPath::ToResourcePath("/game/Assets/Resources/UI/Resources/Icon.png"), "Icon"},
        PathCase{"ResourcePathKeepsSubfolders", ZemuPath::ToResourcePath("/g/Resources/Levels/L_001.json"),
                 "Levels/L_001"},
        PathCase{"ParentTrimsTrailingSeparators", ZemuPath::GetParentFolder("a/b/"), "a"},
        PathCase{"ParentUnifies", ZemuPath::GetParentFolder("a\\b\\c"), "a/b"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The folder name needs a separator on both sides. MyResources fails on the left one, and a path
// that starts with Resources has none there either.
TEST(ZemuPath, ResourcePathTestLooksForTheFolderBetweenSeparators)
{
    EXPECT_TRUE(ZemuPath::IsResourcePath("Assets/Resources/Icon.png"));
    EXPECT_FALSE(ZemuPath::IsResourcePath("Assets/MyResources/Icon.png"));
    EXPECT_FALSE(ZemuPath::IsResourcePath("Resources/Icon.png"));
}

// Failure gives nullopt plus one error. The flag picks the wording, "beyond" for true and "to" for
// false, and ElementsAre also fixes the order of the messages. The project and resource forms
// search for the name with its slashes, which is why these appear in the text.
TEST(ZemuPath, RelativePathsReportMissingAndUnrelatedPaths)
{
    Engine::LogCapture capture;
    EXPECT_EQ(ZemuPath::GetPathRelative(std::nullopt, "Assets", true), std::nullopt);
    EXPECT_EQ(ZemuPath::GetPathRelative(std::nullopt, "Assets", false), std::nullopt);
    EXPECT_EQ(ZemuPath::ToProjectPath("/game/Other/x.png"), std::nullopt);
    EXPECT_EQ(ZemuPath::ToResourcePath("/game/Other/x.png"), std::nullopt);
    EXPECT_THAT(capture.Messages(Engine::LogLevel::Error),
                ElementsAre("Can't trim beyond folder \"Assets\" on a path that is NULL!",
                            "Can't trim to folder \"Assets\" on a path that is NULL!",
                            "Can't trim beyond folder \"/Assets/\", that has no relation to the path:\n"
                            "\"/game/Other/x.png\"",
                            "Can't trim beyond folder \"/Resources/\", that has no relation to the path:\n"
                            "\"/game/Other/x.png\""));
}

// The trailing backslash is trimmed before the search, so "file\" has no separator left, and both
// the warning and the result show the trimmed text.
TEST(ZemuPath, ParentOfAPathWithoutSeparatorWarnsAndReturnsIt)
{
    Engine::LogCapture capture;
    EXPECT_EQ(ZemuPath::GetParentFolder("file\\"), "file");
    EXPECT_THAT(
        capture.Messages(Engine::LogLevel::Warning),
        ElementsAre(
            "Cannot find any directory separator ('/') in path:\n\"file\".\nReturning orginal path."));
}

// The data path is static state shared by the whole process. TearDown replaces it while m_data
// still exists, so a later test doesn't inherit this folder.
class ZemuPathFolders : public ::testing::Test
{
protected:
    void SetUp() override { Engine::Application::SetDataPath(Root()); }
    void TearDown() override { Engine::Application::SetDataPath(""); }
    std::string Root() const { return m_data.Path().string(); }

private:
    Support::TempDataFolder m_data;
};

TEST_F(ZemuPathFolders, ApplicationPathIsTheDataPath)
{
    EXPECT_EQ(ZemuPath::ApplicationPath(), Root());
}

// An empty path must be accepted without an error. CombineEnsured creates the folder that will
// hold the file but not the file itself, hence the last check.
TEST_F(ZemuPathFolders, EnsureFolderMakesTheFolderAFileStandsFor)
{
    ZemuPath::EnsureFolder("");
    ZemuPath::EnsureFolder(Root() + "\\plain\\sub");
    std::string file = ZemuPath::CombineEnsured(Root(), "Saves", "slot.dat");

    EXPECT_TRUE(std::filesystem::is_directory(Root() + "/plain/sub"));
    EXPECT_EQ(file, Root() + "/Saves/slot.dat");
    EXPECT_TRUE(std::filesystem::is_directory(Root() + "/Saves"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ZemuPathFolders, AbsoluteProjectFolderIsMadeBelowTheApplicationPath)
{
    std::string folder = ZemuPath::GetAbsoluteProjectFolder("Data", "Levels");
    EXPECT_EQ(folder, Root() + "/Data/Levels");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The prefix must end at a folder boundary: the root followed by "2/a.dat" begins with the same
// text but is a neighbouring folder, so it stays whole. The root itself gives an empty text, while
// empty or missing input gives nullopt.
TEST_F(ZemuPathFolders, LocalPathDropsTheApplicationPathOnly)
{
    EXPECT_EQ(ZemuPath::ToLocalPath(Root() + "\\Saves\\a.dat"), "Saves/a.dat");
    EXPECT_EQ(ZemuPath::ToLocalPath(Root()), "");
    EXPECT_EQ(ZemuPath::ToLocalPath(Root() + "2/a.dat"), Root() + "2/a.dat");
    EXPECT_EQ(ZemuPath::ToLocalPath("\\elsewhere\\a.dat"), "/elsewhere/a.dat");
    EXPECT_EQ(ZemuPath::ToLocalPath(""), std::nullopt);
    EXPECT_EQ(ZemuPath::ToLocalPath(std::nullopt), std::nullopt);
}

} // namespace
