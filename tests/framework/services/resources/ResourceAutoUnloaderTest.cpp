/*
 * Drives the unloader with one text resource that nothing refers to, and watches whether it stays
 * among the loaded assets. The constructor writes the file and points the asset root at it; each
 * test then adds an unloader, loads the note and either runs one-second frames or changes the
 * active scene. The time scale is zero meanwhile, so a timed release has to count real time.
 */
#include "framework/services/resources/ResourceAutoUnloader.h"

#include "engine/core/Time.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/core/SceneManager.h"

#include "support/ServicesFixture.h"
#include "support/StoredFields.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace Engine;
using Zemu::ResourceMapping::ResourceAutoUnloader;

namespace
{

/// A packed text resource that nothing keeps, and game time standing still.
class ResourceAutoUnloaderTest : public Support::ServicesFixture
{
protected:
    ResourceAutoUnloaderTest()
    {
        std::filesystem::path file = folder.Path() / "Resources" / "Notes.txt";
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(FileSystem::WriteAllText(file.string(), "note"));
        AssetFolders::SetRoot(folder.Path().string());
        Time::SetTimeScale(0);
    }
    // The time scale and the asset root are global and would leak into later tests. The note is
    // released while its folder still exists, since members are destroyed after this body.
    ~ResourceAutoUnloaderTest() override
    {
        Time::SetTimeScale(1);
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
    }

    ResourceAutoUnloader* Unloader(float lifetime, bool onSceneChange = true)
    {
        SceneObject* object = SceneObject::Create("Unloader");
        // The fields are written while the object is inactive, so the component already has them
        // when it is first enabled.
        object->SetActive(false);
        auto* unloader = object->AddComponent<ResourceAutoUnloader>();
        StoredFields::SetField(unloader, "_resourceLifetime", lifetime);
        StoredFields::SetField(unloader, "_unloadUnusedOnSceneChange", onSceneChange);
        object->SetActive(true);
        return unloader;
    }
    /// Loads the note, which nothing refers to.
    void LoadNote() { ASSERT_NE(Resources::Load<TextAsset>("Notes"), nullptr); }
    // Searches the loaded assets instead of calling Load, which would bring the note back and hide
    // its release.
    static bool NoteLoaded()
    {
        for (Asset* asset : Asset::Loaded())
            if (Resources::PathOf(asset) == std::optional<std::string>("Notes"))
                return true;
        return false;
    }
    /// Runs frames of one second each.
    void RealSeconds(int seconds) { Frames(seconds, 1.0); }

    Support::TempFolder folder{"unloader"};
};

TEST_F(ResourceAutoUnloaderTest, ReleasesEveryLifetimeOfRealTime)
{
    // With a lifetime of 10 the note survives nine frames and goes in the tenth. The second round
    // shows that the count starts again at each release: the note loaded at 10 s is still there at
    // 19 s and gone at 20 s.
    Unloader(10);
    LoadNote();
    RealSeconds(9);
    EXPECT_TRUE(NoteLoaded());
    RealSeconds(1);
    EXPECT_FALSE(NoteLoaded());
    LoadNote();
    RealSeconds(9);
    EXPECT_TRUE(NoteLoaded());
    RealSeconds(1);
    EXPECT_FALSE(NoteLoaded());
}

TEST_F(ResourceAutoUnloaderTest, ReleasesAtOnceWhenTheActiveSceneChangesIfAskedTo)
{
    for (bool onSceneChange : {true, false})
    {
        // No frames run here, so the lifetime of 60 cannot be what releases the note.
        ResourceAutoUnloader* unloader = Unloader(60, onSceneChange);
        LoadNote();
        SceneManager::SetActiveScene(SceneManager::CreateScene(onSceneChange ? "Next" : "Other"));
        EXPECT_EQ(NoteLoaded(), !onSceneChange) << onSceneChange;
        // Destroyed at once, because the first unloader would otherwise react to the second scene
        // change and release the note there too.
        Object::DestroyImmediate(unloader->GetSceneObject());
    }
}

TEST_F(ResourceAutoUnloaderTest, ADisabledUnloaderReleasesNothingAndStartsAnewWhenEnabled)
{
    ResourceAutoUnloader* unloader = Unloader(10);
    RealSeconds(5);
    unloader->SetEnabled(false);
    LoadNote();
    SceneManager::SetActiveScene(SceneManager::CreateScene("Next"));
    RealSeconds(20);
    EXPECT_TRUE(NoteLoaded());
    // The 5 s counted before disabling are dropped: the note lasts nine more seconds, where a kept
    // count would release it after five.
    unloader->SetEnabled(true);
    RealSeconds(9);
    EXPECT_TRUE(NoteLoaded());
    RealSeconds(1);
    EXPECT_FALSE(NoteLoaded());
}

} // namespace
