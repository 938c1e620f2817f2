/*
 * Builds the localization folder's paths in two forms: full file-system paths under the
 * streaming-assets folder, and relative asset paths. Loca reads files by relative path and quotes
 * the full one in its error messages.
 */
#include "framework/core/localization/LanguageHelper.h"

#include "engine/files/AssetFolders.h"
#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/localization/LanguageUtils.h"

#include <filesystem>

namespace Zemu::Localization
{

const std::string LanguageHelper::DebugPrefix = Helpers::ZemuLogger::FormatDebugPrefix("LanguageHelper");

std::string LanguageHelper::DIRECTORY_PATH()
{
    return (std::filesystem::path(Engine::AssetFolders::StreamingAssets()) / FOLDER_NAME).string();
}

std::string LanguageHelper::SUPPORTED_LANGUAGES_JSON_PATH()
{
    return (std::filesystem::path(DIRECTORY_PATH()) / SUPPORTED_LANGUAGES_FILE).string();
}

std::optional<std::string> LanguageHelper::GetLanguageJsonPath(Language language)
{
    std::optional<std::string> code = LanguageUtils::LanguageToShortCode(language);
    if (!code)
        return std::nullopt;
    return (std::filesystem::path(DIRECTORY_PATH()) / (*code + ".json")).string();
}

std::optional<std::string> LanguageHelper::GetLanguageAssetPath(Language language)
{
    std::optional<std::string> code = LanguageUtils::LanguageToShortCode(language);
    if (!code)
        return std::nullopt;
    // Joined with a plain '/' because the separator of std::filesystem::path depends on the
    // platform; English gives "ZemuLoca/eng.json".
    return std::string(FOLDER_NAME) + "/" + *code + ".json";
}

} // namespace Zemu::Localization
