/*
 * Derives the asset folders from one root string kept in the runtime state. The root is searched
 * for on first use and then remembered, so a later change of the environment variable takes effect
 * only once SetRoot has stored an empty string.
 */
#include "engine/files/AssetFolders.h"

#include "engine/core/Application.h"
#include "engine/core/RuntimeState.h"

#include <cstdlib>
#include <filesystem>

namespace Engine
{
namespace
{

/// The chosen root; empty for the search.
struct AssetRoot
{
    std::string path;
};

std::string FindRoot()
{
    // A variable that is set but empty counts as unset.
    if (const char* overridden = std::getenv("BRINDLET_ASSETS_DIR"); overridden && *overridden)
        return overridden;
    std::error_code error;
    std::filesystem::path beside = std::filesystem::path(Application::ExecutableFolder()) / "assets";
    // With an error code, a folder that can't be examined answers false instead of throwing, and
    // the search moves on.
    if (std::filesystem::is_directory(beside, error))
        return beside.string();
    return (std::filesystem::path(BRINDLET_SOURCE_DIR) / "assets").string();
}

} // namespace

std::string AssetFolders::Root()
{
    std::string& root = RuntimeState<AssetRoot>().path;
    if (root.empty())
        root = FindRoot();
    return root;
}

std::string AssetFolders::Resources()
{
    return (std::filesystem::path(Root()) / "Resources").string();
}

std::string AssetFolders::StreamingAssets()
{
    return (std::filesystem::path(Root()) / "StreamingAssets").string();
}

void AssetFolders::SetRoot(std::string root)
{
    RuntimeState<AssetRoot>().path = std::move(root);
}

} // namespace Engine
