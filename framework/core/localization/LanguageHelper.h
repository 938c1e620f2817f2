#pragma once

#include "framework/core/localization/Language.h"

#include <optional>
#include <string>

namespace Zemu::Localization
{

/// The fallback language and the paths of the localization folder.
class LanguageHelper
{
public:
    static constexpr Language FALLBACK_LANGUAGE = Language::German;
    /// The folder's name inside the read-only asset folder.
    static constexpr const char* FOLDER_NAME = "ZemuLoca";
    static constexpr const char* SUPPORTED_LANGUAGES_FILE = "_supported.json";
    static const std::string DebugPrefix;

    /// The read-only asset folder joined with "ZemuLoca" (read from the asset folder each time).
    static std::string DIRECTORY_PATH();
    static std::string SUPPORTED_LANGUAGES_JSON_PATH();
    /// The folder joined with the language's code and ".json"; none for a language without a code.
    static std::optional<std::string> GetLanguageJsonPath(Language language);
    /// The same inside the read-only asset folder ("ZemuLoca/ger.json"), as its reads take it.
    static std::optional<std::string> GetLanguageAssetPath(Language language);
};

} // namespace Zemu::Localization
