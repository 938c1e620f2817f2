#include "engine/files/AssetFolders.h"

#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Engine
{
namespace
{

std::mutex g_mutex;
std::string g_root;

std::string FindRoot()
{
    if (const char* overridden = std::getenv("BRINDLET_ASSETS_DIR"); overridden && *overridden)
        return overridden;
    std::error_code error;
    std::filesystem::path beside = std::filesystem::path(Application::ExecutableFolder()) / "assets";
    if (std::filesystem::is_directory(beside, error))
        return beside.string();
    return (std::filesystem::path(BRINDLET_SOURCE_DIR) / "assets").string();
}

} // namespace

std::string AssetFolders::Root()
{
    std::lock_guard lock(g_mutex);
    if (g_root.empty())
        g_root = FindRoot();
    return g_root;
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
    std::lock_guard lock(g_mutex);
    g_root = std::move(root);
}

} // namespace Engine
