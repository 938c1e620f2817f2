/*
 * Builds and converts path texts, and creates folders on disk for the ensured forms. Most
 * functions first bring separators to DSC, because the searches and trims that follow look for
 * that character alone. The project, asset and resource forms all pass through GetPathRelative,
 * which makes the path absolute and cuts it at a named folder. Failures come back as none or an
 * unchanged text, with a log entry in several cases.
 */
#include "framework/core/helpers/ZemuPath.h"

#include "engine/core/Application.h"
#include "engine/diagnostics/Log.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace Zemu::Helpers
{
namespace
{

// Both kinds count on every platform, so paths written with backslashes can be unified too.
bool IsAnySeparator(char c)
{
    return c == '/' || c == '\\';
}

/// The position of the point that starts the file name's extension, or npos.
std::size_t ExtensionStart(const std::string& path)
{
    std::size_t point = path.find_last_of('.');
    if (point == std::string::npos)
        return point;
    // A separator after the last point means the point belongs to a folder name: "a.b/c" has no
    // extension.
    auto separator =
        std::find_if(path.begin() + static_cast<std::ptrdiff_t>(point), path.end(), IsAnySeparator);
    return separator == path.end() ? point : std::string::npos;
}

// Expects unified separators, as only DSC is removed. A path made of separators alone becomes
// empty.
std::string TrimTrailingSeparators(std::string path)
{
    while (!path.empty() && path.back() == ZemuPath::DSC)
        path.pop_back();
    return path;
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

const char* TrimWord(bool trimOrigin)
{
    return trimOrigin ? "beyond" : "to";
}

// GetPathRelative already returns DSC separators, so this changes nothing while DSC is '/'; it
// keeps the result fixed to '/' if DSC differs.
std::optional<std::string> WithForwardSlashes(std::optional<std::string> path)
{
    if (path)
        std::replace(path->begin(), path->end(), '\\', '/');
    return path;
}

} // namespace

std::string ZemuPath::ApplicationPath()
{
    return Engine::Application::DataPath();
}

// Creates the folder as a side effect. The application path goes first, but a rooted entry in
// folders replaces it in Combine.
std::string ZemuPath::GetAbsoluteProjectFolder(const std::vector<std::string>& folders)
{
    std::vector<std::string> parts{ApplicationPath()};
    parts.insert(parts.end(), folders.begin(), folders.end());
    return CombineEnsured(parts);
}

// Also creates the folder. With "/p/Assets" as application path, "Art" and "UI" give "Art/UI"; no
// folders at all gives none, since the search needs a separator after "Assets".
std::optional<std::string> ZemuPath::GetRelativeProjectFolder(const std::vector<std::string>& folders)
{
    return ToProjectPath(GetAbsoluteProjectFolder(folders));
}

// "a/b/" gives "a": without the trim, the last separator would be the trailing one and the folder
// itself would come back.
std::string ZemuPath::GetParentFolder(const std::string& path)
{
    std::string trimmed = TrimTrailingSeparators(UnifySeparators(path));
    std::size_t last = trimmed.find_last_of(DSC);
    if (last == std::string::npos)
    {
        Engine::Log::Warning("Cannot find any directory separator ('" + std::string(1, DSC) +
                             "') in path:\n" + Quoted(trimmed) + ".\nReturning orginal path.");
        return trimmed;
    }
    return trimmed.substr(0, last);
}

void ZemuPath::EnsureFolder(const std::string& path)
{
    if (path.empty())
        return;
    std::string unified = UnifySeparators(path);
    std::size_t extension = ExtensionStart(unified);
    std::filesystem::path folder(unified);
    // Text must follow the point, so "a/.." stays a folder while "Logs/run.txt" is cut to "Logs".
    // A folder name with a point, such as "v1.2", is cut to its parent as well.
    if (extension != std::string::npos && extension + 1 < unified.size())
        folder = folder.parent_path();
    std::error_code error;
    // A bare file name leaves an empty folder, meaning the working folder, so there is nothing to
    // create.
    if (folder.empty() || std::filesystem::is_directory(folder, error))
        return;
    // create_directories also returns false when the folder already exists, so only a set error
    // code counts as failure.
    if (!std::filesystem::create_directories(folder, error) && error)
        Engine::Log::Error("Could not create folder " + Quoted(folder.string()) + ": " + error.message());
}

std::string ZemuPath::UnifySeparators(const std::string& path, char separator)
{
    std::string unified = path;
    std::replace_if(unified.begin(), unified.end(), IsAnySeparator, separator);
    return unified;
}

// Each part is unified before joining, so a leading backslash also makes it rooted. An empty last
// part would leave a trailing separator, which the trim removes.
std::string ZemuPath::Combine(const std::vector<std::string>& parts)
{
    std::filesystem::path joined;
    for (const std::string& part : parts)
        joined /= UnifySeparators(part);
    return TrimTrailingSeparators(UnifySeparators(joined.string()));
}

std::string ZemuPath::CombineEnsured(const std::vector<std::string>& parts)
{
    std::string combined = Combine(parts);
    EnsureFolder(combined);
    return combined;
}

// Only the last extension goes: "x.tar.gz" gives "x.tar".
std::string ZemuPath::RemoveExtension(const std::string& path)
{
    std::size_t extension = ExtensionStart(path);
    return extension == std::string::npos ? path : path.substr(0, extension);
}

// Rooted paths return early without normalizing, so ".." stays in them; relative ones are
// resolved: "a/../b" from "/w" gives "/w/b".
std::string ZemuPath::ToAbsolutePath(const std::string& path)
{
    std::string unified = UnifySeparators(path);
    if (!unified.empty() && unified.front() == DSC)
        return unified;
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(unified, error).lexically_normal();
    return UnifySeparators(full.string());
}

std::optional<std::string> ZemuPath::GetPathRelative(const std::optional<std::string>& path,
                                                     const std::string& originFolder, bool trimOrigin,
                                                     bool useLastOccurence)
{
    if (!path)
    {
        Engine::Log::Error(std::string("Can't trim ") + TrimWord(trimOrigin) + " folder " +
                           Quoted(originFolder) + " on a path that is NULL!");
        return std::nullopt;
    }
    std::string absolute = ToAbsolutePath(*path);
    // Separators on both sides make the match a whole folder name, so "/MyAssets/" does not match
    // "Assets".
    std::string marker = UnifySeparators("/" + originFolder + "/");
    std::size_t found = useLastOccurence ? absolute.rfind(marker) : absolute.find(marker);
    if (found == std::string::npos)
    {
        Engine::Log::Error(std::string("Can't trim ") + TrimWord(trimOrigin) + " folder " + Quoted(marker) +
                           ", that has no relation to the path:\n" + Quoted(absolute));
        return std::nullopt;
    }
    // For "/p/Assets/Art/a.png" the marker is found at 2 and is 8 long: trimming starts at 10 and
    // gives "Art/a.png", otherwise 3 gives "Assets/Art/a.png".
    return absolute.substr(trimOrigin ? found + marker.size() : found + 1);
}

std::optional<std::string> ZemuPath::ToProjectPath(const std::optional<std::string>& path)
{
    return GetPathRelative(path, std::string(ASSETS_FOLDER), true, false);
}

std::optional<std::string> ZemuPath::ToAssetPath(const std::optional<std::string>& path)
{
    return WithForwardSlashes(GetPathRelative(path, std::string(ASSETS_FOLDER), false, false));
}

// The last match wins, so nested resource folders resolve to the innermost:
// "/p/Resources/a/Resources/b.png" gives "b".
std::optional<std::string> ZemuPath::ToResourcePath(const std::optional<std::string>& path)
{
    std::optional<std::string> relative =
        WithForwardSlashes(GetPathRelative(path, std::string(RESOURCES_FOLDER), true, true));
    return relative ? std::optional<std::string>(RemoveExtension(*relative)) : std::nullopt;
}

std::optional<std::string> ZemuPath::ToLocalPath(const std::optional<std::string>& path)
{
    if (!path || path->empty())
        return std::nullopt;
    std::string unified = UnifySeparators(*path);
    std::string application = TrimTrailingSeparators(UnifySeparators(ApplicationPath()));
    if (application.empty() || !unified.starts_with(application))
        return unified;
    std::string rest = unified.substr(application.size());
    if (rest.empty())
        return rest;
    // The prefix test alone would also accept a sibling: with "/p/Assets" as application path,
    // "/p/AssetsOld/x" leaves "Old/x" and is returned whole.
    return rest.front() == DSC ? rest.substr(1) : unified;
}

// The path is searched as given, so it needs '/' separators already, and a relative path starting
// with "Resources/" does not match.
bool ZemuPath::IsResourcePath(const std::string& path)
{
    return path.find("/Resources/") != std::string::npos;
}

} // namespace Zemu::Helpers
