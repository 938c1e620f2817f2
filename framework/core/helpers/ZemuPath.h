#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zemu::Helpers
{

/// A text that can stand for one part of a path.
template <class T>
concept PathPart = std::convertible_to<const T&, std::string_view>;

/// Path texts: separators, joining, folders, extensions, and paths relative to the project's folders.
/// "None" results are std::nullopt; failures are logged.
class ZemuPath
{
public:
    /// The project's source folder in the editor.
    static constexpr std::string_view ASSETS_FOLDER = "Assets";
    /// Folders whose contents are packed as loadable resources.
    static constexpr std::string_view RESOURCES_FOLDER = "Resources";
    /// The platform's directory separator.
    static constexpr char DSC = '/';

    // Folders
    /// The application's data folder.
    static std::string ApplicationPath();
    /// Combine of ApplicationPath and folders, made when missing.
    static std::string GetAbsoluteProjectFolder(const std::vector<std::string>& folders);
    template <PathPart... Folders>
    static std::string GetAbsoluteProjectFolder(const Folders&... folders)
    {
        return GetAbsoluteProjectFolder(std::vector<std::string>{std::string(std::string_view(folders))...});
    }
    /// ToProjectPath of GetAbsoluteProjectFolder.
    static std::optional<std::string> GetRelativeProjectFolder(const std::vector<std::string>& folders);
    template <PathPart... Folders>
    static std::optional<std::string> GetRelativeProjectFolder(const Folders&... folders)
    {
        return GetRelativeProjectFolder(std::vector<std::string>{std::string(std::string_view(folders))...});
    }
    /// The text before the last separator, after unifying and trimming trailing separators.
    /// Without any separator: a warning and the unified, trimmed path.
    static std::string GetParentFolder(const std::string& path);
    /// Makes the folder when it does not exist; a path with an extension stands for its folder.
    static void EnsureFolder(const std::string& path);

    // Separators and joining
    static std::string UnifySeparators(const std::string& path, char separator = DSC);
    /// The platform's join (a rooted part starts over), separators unified, trailing separators trimmed.
    static std::string Combine(const std::vector<std::string>& parts);
    template <PathPart... Parts>
    static std::string Combine(const Parts&... parts)
    {
        return Combine(std::vector<std::string>{std::string(std::string_view(parts))...});
    }
    /// Combine, then EnsureFolder of the result, which it returns.
    static std::string CombineEnsured(const std::vector<std::string>& parts);
    template <PathPart... Parts>
    static std::string CombineEnsured(const Parts&... parts)
    {
        return CombineEnsured(std::vector<std::string>{std::string(std::string_view(parts))...});
    }

    // Path forms
    /// The path without the text from the last point of its file name; unchanged without one.
    static std::string RemoveExtension(const std::string& path);
    /// A rooted path unified; any other the full path from the working folder, unified.
    static std::string ToAbsolutePath(const std::string& path);
    /// The absolute path's text after the first (or last) "/originFolder/" with trimOrigin, else from the
    /// folder's name on; none (with an error) for a missing path or one outside that folder.
    static std::optional<std::string> GetPathRelative(const std::optional<std::string>& path,
                                                      const std::string& originFolder, bool trimOrigin,
                                                      bool useLastOccurence = false);
    /// The path below the first "Assets" folder.
    static std::optional<std::string> ToProjectPath(const std::optional<std::string>& path);
    /// The path from the first "Assets" folder on, with '/' separators.
    static std::optional<std::string> ToAssetPath(const std::optional<std::string>& path);
    /// The path below the last "Resources" folder, with '/' separators and no extension.
    static std::optional<std::string> ToResourcePath(const std::optional<std::string>& path);
    /// The unified path, without the ApplicationPath and its separator when it lies inside it;
    /// none for an empty path.
    static std::optional<std::string> ToLocalPath(const std::optional<std::string>& path);
    /// True when the path contains "/Resources/".
    static bool IsResourcePath(const std::string& path);
};

} // namespace Zemu::Helpers
