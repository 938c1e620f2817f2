/*
 * Maps languages to three-letter codes and back by scanning one table from the top, so the first
 * matching row wins in both directions. A miss is logged and shown in the return value: an empty
 * optional one way, Language::Unknown the other. LanguageHelper turns the codes into file names,
 * so changing a code changes which text file its language loads.
 */
#include "framework/core/localization/LanguageUtils.h"

#include "engine/diagnostics/Log.h"
#include "framework/core/diagnostics/ZemuLogger.h"

#include <algorithm>
#include <cctype>

namespace Zemu::Localization
{

const std::string LanguageUtils::PRE = Helpers::ZemuLogger::FormatDebugPrefix("LanguageUtils");

// Chinese and ChineseSimplified both give "chi" and so load the same file, but "chi" turns back
// into Chinese because that row comes first; swapping the two would change the reverse look-up.
// The size must follow the rows: too many fail to compile, while too few leave trailing rows with
// empty codes.
const std::array<std::pair<Language, std::string_view>, 46> LanguageUtils::SHORT_CODES = {{
    {Language::Arabic, "ara"},
    {Language::Afrikaans, "aft"},
    {Language::Basque, "baq"},
    {Language::Belarusian, "bel"},
    {Language::Bulgarian, "bul"},
    {Language::Catalan, "cat"},
    {Language::Chinese, "chi"},
    {Language::Czech, "ces"},
    {Language::Danish, "dan"},
    {Language::Dutch, "dut"},
    {Language::English, "eng"},
    {Language::Estonian, "est"},
    {Language::Faroese, "fao"},
    {Language::Finnish, "fin"},
    {Language::French, "fre"},
    {Language::German, "ger"},
    {Language::Greek, "gre"},
    {Language::Hebrew, "heb"},
    {Language::Hungarian, "hun"},
    {Language::Icelandic, "ice"},
    {Language::Indonesian, "ind"},
    {Language::Italian, "ita"},
    {Language::Japanese, "jpn"},
    {Language::Korean, "kor"},
    {Language::Latvian, "lav"},
    {Language::Lithuanian, "lit"},
    {Language::Norwegian, "nor"},
    {Language::Polish, "pol"},
    {Language::Portuguese, "por"},
    {Language::Romanian, "ron"},
    {Language::Russian, "rus"},
    {Language::SerboCroatian, "hrv"},
    {Language::Slovak, "slk"},
    {Language::Slovenian, "slv"},
    {Language::Spanish, "spa"},
    {Language::Swedish, "swe"},
    {Language::Thai, "tha"},
    {Language::Turkish, "tur"},
    {Language::Ukrainian, "ukr"},
    {Language::Vietnamese, "vie"},
    {Language::ChineseSimplified, "chi"},
    {Language::ChineseTraditional, "zho"},
    {Language::BrazilianPortuguese, "brz"},
    {Language::Klingon, "tlh"},
    {Language::Latin, "lat"},
    {Language::LowGerman, "nds"},
}};

std::optional<std::string> LanguageUtils::LanguageToShortCode(Language language)
{
    for (const auto& [entry, code] : SHORT_CODES)
        if (entry == language)
            return std::string(code);
    Engine::Log::Error(PRE + " There is no short code defined for language '" +
                       Engine::EnumInfo::ToString(language) + "'.");
    return std::nullopt;
}

Language LanguageUtils::ShortCodeToLanguage(std::string_view code)
{
    auto equal = [](std::string_view a, std::string_view b)
    {
        // The sizes are compared first because this form of std::equal would read past the end of
        // a shorter b.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](char x, char y) {
                                                      // std::tolower is undefined for negative values,
                                                      // which a plain char can hold, hence the casts.
                                                      // "GER" matches "ger".
                                                      return std::tolower(static_cast<unsigned char>(x)) ==
                                                             std::tolower(static_cast<unsigned char>(y));
                                                  });
    };
    for (const auto& [language, entry] : SHORT_CODES)
        if (equal(entry, code))
            return language;
    Engine::Log::Warning(PRE + " There is no language defined matching the short-code '" + std::string(code) +
                         "'.");
    return Language::Unknown;
}

} // namespace Zemu::Localization
