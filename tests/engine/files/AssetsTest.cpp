/*
 * Tests loading of resources and streaming files against a small asset folder written to disk for
 * each test. The fixture writes the files and then points AssetFolders at them; Resources finds
 * assets by path without extension and caches them, and StreamingAssets reads files by their full
 * name. Background loads deliver their results while the runtime advances, so those tests run
 * frames until the result is in. Misuse is checked through captured log messages or through the
 * status of the read.
 */
#include "engine/base/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ResourceRequest.h"
#include "engine/files/Resources.h"
#include "engine/files/StreamingAssets.h"
#include "engine/files/TextAsset.h"

#include <gmock/gmock.h>
#include "support/TempFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace
{

using namespace Engine;

/// An asset folder of its own with a text resource and a streaming file.
class AssetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(root / "Resources" / "Levels");
        std::filesystem::create_directories(root / "StreamingAssets" / "ZemuLoca");
        ASSERT_TRUE(FileSystem::WriteAllText((root / "Resources" / "SettingsTemplate.xml").string(), "<S/>"));
        ASSERT_TRUE(FileSystem::WriteAllText((root / "Resources" / "Levels" / "Info.txt").string(), "7"));
        ASSERT_TRUE(
            FileSystem::WriteAllText((root / "StreamingAssets" / "ZemuLoca" / "eng.json").string(), "{}"));
        AssetFolders::SetRoot(root.string());
    }
    void TearDown() override
    {
        // The cache and the root are reached through static calls and outlive the fixture. Both
        // are cleared so that the next test doesn't meet assets of this folder.
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
    }
    /// Runs frames until done is set (the background read has come back).
    /// Runs frames until the background work is done, giving it up to 20 s of real time.
    template <class Condition>
    void FramesUntil(Condition done)
    {
        // Real time, not the runtime's clock, limits the wait, so a load that never completes ends
        // in a failed expectation instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline)
        {
            // Advancing is what lets finished background work call back on this thread; the short
            // sleep leaves the reading thread time to work.
            runtime.Advance(0.01);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }
    // Takes the flag by reference because a callback sets it during the wait; a copy would stay
    // false until the deadline.
    void FramesUntil(const bool& done)
    {
        FramesUntil([&] { return done; });
    }

    Support::TempFolder tempFolder{"assets"};
    // Initialised from tempFolder, which therefore has to be declared first.
    std::filesystem::path root = tempFolder.Path();
    Runtime runtime;
};

TEST_F(AssetsTest, LoadsTextResourcesByPathWithoutExtensionAndCachesThem)
{
    auto* text = Resources::Load<TextAsset>("SettingsTemplate");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "<S/>");
    // The same pointer, not just the same text: the second load is served from the cache.
    EXPECT_EQ(Resources::Load<TextAsset>("SettingsTemplate"), text);
    // A backslash separates folders just as a slash does.
    EXPECT_EQ(Resources::Load<TextAsset>("Levels\\Info")->Text(), "7");
}

TEST_F(AssetsTest, UnloadsOnlyWhatNoRefNames)
{
    Ref<TextAsset> kept = Resources::Load<TextAsset>("SettingsTemplate");
    // The plain pointer returned here holds nothing, so the unload below releases this asset and
    // leaves the one named by a Ref.
    Resources::Load<TextAsset>("Levels/Info");
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::LoadedCount(), 1u);
    EXPECT_TRUE(kept);
}

struct RefusedPath
{
    const char* path;
};

class RefusedPaths : public AssetsTest, public ::testing::WithParamInterface<RefusedPath>
{
};

// "Levels/../../x" starts inside the folder but climbs one level more than it went down, so the
// path has to be judged as a whole and not by its start.
TEST_P(RefusedPaths, PathsLeavingTheFolderAreRefused)
{
    LogCapture capture;
    EXPECT_EQ(Resources::Load<TextAsset>(GetParam().path), nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre(::testing::HasSubstr("leaves the resources folder")));
    // Streaming reads refuse the same paths through their status.
    EXPECT_EQ(StreamingAssets::Read(GetParam().path).status, AssetRead::Status::Refused);
}

INSTANTIATE_TEST_SUITE_P(Paths, RefusedPaths,
                         ::testing::Values(RefusedPath{"../secret"}, RefusedPath{"/etc/passwd"},
                                           RefusedPath{"Levels/../../x"}, RefusedPath{"..\\x"}),
                         [](const auto& row) { return Support::CaseName(row.param.path); });

TEST_F(AssetsTest, AMissingResourceIsNullWithAnError)
{
    LogCapture capture;
    EXPECT_EQ(Resources::Load<TextAsset>("Nothing"), nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("Resources: there is no resource at 'Nothing'."));
}

TEST_F(AssetsTest, TryLoadIsQuietOnlyAboutAMissingResource)
{
    LogCapture capture;
    EXPECT_EQ(Resources::TryLoad<TextAsset>("Levels/Info")->Text(), "7");
    EXPECT_EQ(Resources::TryLoad<TextAsset>("Nothing"), nullptr);
    // Checked before the refused path below, because TryLoad stays quiet about a missing resource
    // but still logs a path that leaves the folder.
    EXPECT_TRUE(capture.Messages().empty());
    EXPECT_EQ(Resources::TryLoad<TextAsset>("../secret"), nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre(::testing::HasSubstr("leaves the resources folder")));
}

TEST_F(AssetsTest, AFallbackServesResourcesThatNoFileHolds)
{
    TextAsset drawn("Drawn", ToBytes("made in code"));
    // Asked for text assets when no file matches the path. Returning null means the fallback has
    // nothing either, and the usual error for a missing resource follows.
    Resources::RegisterFallback(typeid(TextAsset),
                                [&](const std::string& path) -> Asset*
                                { return path == "Generated/Thing" ? &drawn : nullptr; });
    EXPECT_EQ(Resources::Load<TextAsset>("Generated/Thing"), &drawn);
    EXPECT_EQ(Resources::Load<TextAsset>("Levels/Info")->Text(), "7");
    LogCapture capture;
    EXPECT_EQ(Resources::Load<TextAsset>("Generated/Other"), nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("Resources: there is no resource at 'Generated/Other'."));
    // The fallback refers to the local asset and would outlast this test, so it is taken out
    // before that asset goes.
    Resources::RegisterFallback(typeid(TextAsset), nullptr);
}

TEST_F(AssetsTest, BackgroundLoadsCompleteOnTheMainThread)
{
    bool done = false;
    TextAsset* loaded = nullptr;
    std::thread::id completedOn;
    Resources::LoadAsync<TextAsset>("Levels/Info",
                                    [&](TextAsset* asset)
                                    {
                                        loaded = asset;
                                        completedOn = std::this_thread::get_id();
                                        done = true;
                                    });
    FramesUntil(done);
    ASSERT_TRUE(done);
    // The callback runs inside Advance, on the thread that runs the frames, so it can touch the
    // test's locals without a lock.
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Text(), "7");
}

TEST_F(AssetsTest, ARequestTellsWhenItIsDoneAndKeepsItsResourceLoaded)
{
    ResourceRequest request = ResourceRequest::Start<TextAsset>("Levels/Info");
    ASSERT_TRUE(request);
    // No frame has run since Start, so the request is still open and has no asset to give.
    EXPECT_FALSE(request.IsDone());
    EXPECT_EQ(request.GetAsset(), nullptr);
    FramesUntil([&] { return request.IsDone(); });
    ASSERT_TRUE(request.IsDone());
    ASSERT_NE(request.GetAsset<TextAsset>(), nullptr);
    EXPECT_EQ(request.GetAsset<TextAsset>()->Text(), "7");
    // Nothing but the request refers to the asset here, which shows that holding a request keeps
    // its resource loaded.
    Resources::UnloadUnusedAssets();
    EXPECT_NE(request.GetAsset(), nullptr);

    LogCapture capture;
    ResourceRequest missing = ResourceRequest::Start<TextAsset>("Nothing");
    FramesUntil([&] { return missing.IsDone(); });
    // A failed load also finishes its request. Code that waits for IsDone still has to check the
    // asset for null.
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.GetAsset(), nullptr);
    EXPECT_FALSE(ResourceRequest());
}

TEST_F(AssetsTest, StreamingReadsReportTheirOutcome)
{
    bool done = false;
    AssetRead result;
    StreamingAssets::ReadAsync("ZemuLoca/eng.json",
                               [&](const AssetRead& read)
                               {
                                   // The read is copied out because it is passed by reference and
                                   // looked at after the callback has returned.
                                   result = read;
                                   done = true;
                               });
    FramesUntil(done);
    ASSERT_TRUE(done);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.Text(), "{}");

    AssetRead missing = StreamingAssets::Read("ZemuLoca/ger.json");
    // A missing file has a status of its own, apart from a refused path, and comes with an error
    // text.
    EXPECT_EQ(missing.status, AssetRead::Status::NotFound);
    EXPECT_FALSE(missing.error.empty());
}

} // namespace
