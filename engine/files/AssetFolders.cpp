#include "engine/files/AssetFolders.h"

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
    std::filesystem::path beside = std::filesystem::path(AssetFolders::ExecutableFolder()) / "assets";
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

std::string AssetFolders::ExecutableFolder()
{
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error).string() : executable.parent_path().string();
}

} // namespace Engine
