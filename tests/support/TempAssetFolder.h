#pragma once

#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Support
{

/// A packed-asset folder of its own for one test: the files at the top of the real resources folder
/// (cipher keys, physics layers, the settings template...) copied, and the resources the test adds.
/// The asset root points at it while the object lives; cached resources are dropped on both ends.
class TempAssetFolder : public TempFolder
{
public:
    TempAssetFolder() : TempFolder("assets")
    {
        Engine::AssetFolders::SetRoot({});
        std::filesystem::path real = Engine::AssetFolders::Resources();
        std::filesystem::create_directories(Path() / "Resources");
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), Path() / "Resources" / entry.path().filename());
        Engine::Resources::UnloadUnusedAssets();
        Engine::AssetFolders::SetRoot(Path().string());
    }
    ~TempAssetFolder()
    {
        Engine::Resources::UnloadUnusedAssets();
        Engine::AssetFolders::SetRoot({});
    }

    /// Writes a resource file at path inside the resources folder ("LevelInfo.xml").
    void AddResource(const std::string& path, const std::string& text) const
    {
        Add("Resources/" + path, text);
    }
    /// Writes a file at path inside the read-only asset folder ("ZemuLoca/ger.json").
    void AddStreamingAsset(const std::string& path, const std::string& text) const
    {
        Add("StreamingAssets/" + path, text);
    }

private:
    void Add(const std::string& path, const std::string& text) const
    {
        std::filesystem::path file = Path() / path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(file.string(), text));
    }
};

} // namespace Support
