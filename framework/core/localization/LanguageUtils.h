#pragma once

#include "framework/core/localization/Language.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Zemu::Localization
{

/// The three-letter codes of the languages, which name their text files.
class LanguageUtils
{
public:
    static const std::string PRE;
    /// In lookup order: the first match counts (Chinese and ChineseSimplified share "chi").
    static const std::array<std::pair<Language, std::string_view>, 46> SHORT_CODES;

    /// The language's code; none, with an error, for a language without one.
    static std::optional<std::string> LanguageToShortCode(Language language);
    /// The language of a code, case ignored; Unknown, with a warning, for an unknown code.
    static Language ShortCodeToLanguage(std::string_view code);
};

} // namespace Zemu::Localization
