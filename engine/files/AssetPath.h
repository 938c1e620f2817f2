#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// Paths inside one asset folder: relative, with '/' or '\' between parts, never leaving the folder.
class AssetPath
{
public:
    /// folder joined with path, or none when path is absolute or climbs out with "..".
    static std::optional<std::string> Resolve(const std::string& folder, std::string_view path);
};

} // namespace Engine
