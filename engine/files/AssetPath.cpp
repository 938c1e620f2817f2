/*
 * Turns backslashes into slashes before splitting the path, so that ".." is recognised as a part
 * with either separator.
 */
#include "engine/files/AssetPath.h"

#include <filesystem>

namespace Engine
{

std::optional<std::string> AssetPath::Resolve(const std::string& folder, std::string_view path)
{
    std::string unified(path);
    for (char& c : unified)
        if (c == '\\')
            c = '/';
    std::filesystem::path relative(unified);
    if (unified.empty() || relative.is_absolute() || relative.has_root_name())
        return std::nullopt;
    // Whole parts are compared: "a..b/c" passes, while "a/../b" is refused although it would stay
    // inside.
    for (const auto& part : relative)
        if (part == "..")
            return std::nullopt;
    return (std::filesystem::path(folder) / relative).lexically_normal().string();
}

} // namespace Engine
