#pragma once

#include <string>

namespace Engine
{

/// Where the packed, read-only assets are: the folder BRINDLET_ASSETS_DIR names, else "assets" beside the
/// executable, else the source tree's "assets" (development builds). Holds "Resources" and "StreamingAssets".
class AssetFolders
{
public:
    static std::string Root();
    /// Packed resources, loaded by path.
    static std::string Resources();
    /// Files read as they are, asynchronously.
    static std::string StreamingAssets();
    /// Points every folder below root (tests); an empty root restores the search above.
    static void SetRoot(std::string root);
};

} // namespace Engine
