/*
 * Loads language files asynchronously, publishes each one as a complete table, then refreshes the
 * registered items and raises the language event. ChangeLanguage only starts a read: the current
 * language and texts stay as they were until OnLocaRead accepts the result, so a failed or
 * superseded read leaves them untouched. The item list and the event are function-local statics
 * outside the instance, so items can register before a Loca exists and are still reached by its
 * first load.
 */
#include "framework/core/localization/Loca.h"

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/StreamingAssets.h"
#include "engine/text/Json.h"
#include "framework/core/diagnostics/ZemuLogger.h"
#include "framework/core/extensions/StringExtensions.h"
#include "framework/core/localization/LanguageHelper.h"

#include <algorithm>

namespace Zemu::Localization
{
namespace
{

// Built on first use, so items constructed during the static initialization of other source files
// can already register. The pointers are not owned; ILocaUpdate's destructor takes them out.
std::vector<ILocaUpdate*>& Items()
{
    static std::vector<ILocaUpdate*> items;
    return items;
}

std::string NameOf(Language language)
{
    return Engine::EnumInfo::ToString(language);
}

} // namespace

const std::string Loca::PRE = Helpers::ZemuLogger::FormatDebugPrefix("Loca");

void LocaTable::Add(std::string key, std::string text)
{
    // A repeated key keeps its first position and takes the newer text: adding a, b, a leaves the
    // order a, b with the last text for a.
    if (auto found = m_index.find(key); found != m_index.end())
    {
        m_entries[found->second].second = std::move(text);
        return;
    }
    // The index holds positions rather than pointers because m_entries may reallocate as it grows.
    // It is filled before the append, while size() is still the new entry's position and key has
    // not been moved from.
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(std::move(key), std::move(text));
}

// The pointer leads into m_entries, so it is good only until the next Add or the end of the table.
const std::string* LocaTable::Find(const std::string& key) const
{
    auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &m_entries[found->second].second;
}

std::vector<std::string> LocaSearch::Walk() const
{
    std::vector<std::string> texts;
    Loca* loca = Loca::Instance.Get();
    if (!loca)
        return texts;
    std::shared_ptr<const LocaTable> table = loca->CurrentTable();
    for (const auto& [key, text] : table->Entries())
        if (m_keyPart.empty() ||
            Extensions::StringExtensions::Contains(key, m_keyPart,
                                                   Extensions::StringComparison::InvariantCultureIgnoreCase))
            texts.push_back(text);
    return texts;
}

void Loca::Describe(Engine::TypeBuilder<Loca>& type)
{
    type.Base<XSingletonBehaviour<Loca>>();
}

void Loca::SingletonInit()
{
    if (!GetSceneObject()->Parent())
        Engine::SceneManager::KeepAlive(GetSceneObject());
    ReadSupportedLanguages();
    m_currentLoca = std::make_shared<LocaTable>();
    // Forced, so the read starts whatever m_currentLanguage holds. ChangeLanguage goes through
    // Instance, which must therefore be set before SingletonInit runs, or only the warning is
    // logged.
    ChangeLanguage(LanguageHelper::FALLBACK_LANGUAGE, true);
}

Engine::Result<std::vector<Language>> Loca::ParseSupportedLanguages(const std::string& text)
{
    using Failure = Engine::Result<std::vector<Language>>;
    Engine::Result<Engine::Json> json = Engine::JsonText::Parse(text);
    if (!json)
        return Failure::Failure(json.Error());
    if (!json->is_array())
        return Failure::Failure("the text is not a JSON array");
    std::vector<Language> languages;
    for (const Engine::Json& entry : *json)
    {
        if (entry.is_number_integer())
        {
            languages.push_back(static_cast<Language>(entry.get<int>()));
            continue;
        }
        std::optional<Language> language =
            entry.is_string() ? Engine::EnumInfo::Parse<Language>(entry.get<std::string>(), true)
                              : std::nullopt;
        // One bad entry rejects the whole list: ["German", true] fails with "'true' is no
        // language".
        if (!language)
            return Failure::Failure("'" + entry.dump() + "' is no language");
        languages.push_back(*language);
    }
    return languages;
}

Engine::Result<std::shared_ptr<const LocaTable>> Loca::ParseTexts(const std::string& text)
{
    using Failure = Engine::Result<std::shared_ptr<const LocaTable>>;
    Engine::Result<Engine::Json> json = Engine::JsonText::Parse(text);
    if (!json)
        return Failure::Failure(json.Error());
    if (!json->is_object())
        return Failure::Failure("the text is not a JSON object");
    auto table = std::make_shared<LocaTable>();
    for (const auto& [key, value] : json->items())
    {
        // A single value that is not a string, such as a nested object, rejects the whole file, so
        // callers don't get a partly filled table.
        if (!value.is_string())
            return Failure::Failure("the member '" + key + "' is not a text");
        table->Add(key, value.get<std::string>());
    }
    return std::shared_ptr<const LocaTable>(std::move(table));
}

const std::optional<std::vector<Language>>& Loca::SupportedLanguages()
{
    // The function returns a reference, so the case without an instance needs an object that
    // outlives the call.
    static const std::optional<std::vector<Language>> none;
    Loca* loca = Instance.Get();
    return loca ? loca->m_supportedLanguages : none;
}

Language Loca::CurrentLanguage()
{
    Loca* loca = Instance.Get();
    return loca ? loca->m_currentLanguage : Language::Unknown;
}

// Also false while the list has not been read, so false does not prove that a language is
// unsupported. ChangeLanguage does not consult it.
bool Loca::IsSupported(Language language)
{
    const std::optional<std::vector<Language>>& supported = SupportedLanguages();
    return supported && std::find(supported->begin(), supported->end(), language) != supported->end();
}

void Loca::ChangeLanguage(Language language, bool forceUpdate)
{
    Loca* loca = Instance.Get();
    if (!loca)
    {
        Engine::Log::Warning(
            PRE + " Can't change the current language before the 'Loca' instance has been created.");
        return;
    }
    // The comparison is with the language last loaded, not last requested: asking twice for French
    // before its file arrives starts two reads, and the second one counts.
    if (forceUpdate || language != loca->m_currentLanguage)
        loca->LoadLoca(language);
}

std::optional<std::string> Loca::Get(const std::string& key)
{
    Loca* loca = Instance.Get();
    if (!loca || key.empty())
        return std::nullopt;
    // Before the first load the table is empty, so each non-empty key comes back as itself.
    const std::string* text = loca->m_currentLoca->Find(key);
    return text ? *text : key;
}

std::optional<std::string> Loca::Get(const char* key)
{
    // Null is tested first because constructing a std::string from a null pointer is undefined.
    return key ? Get(std::string(key)) : std::nullopt;
}

std::optional<LocaSearch> Loca::GetAll(std::string keyPart)
{
    if (!Instance)
        return std::nullopt;
    return LocaSearch(std::move(keyPart));
}

void Loca::Register(ILocaUpdate* item)
{
    std::vector<ILocaUpdate*>& items = Items();
    // Skipping duplicates keeps UpdateItems from refreshing an item twice in one load.
    if (item && std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(item);
}

void Loca::Unregister(ILocaUpdate* item)
{
    std::erase(Items(), item);
}

std::size_t Loca::RegisteredCount()
{
    return Items().size();
}

Engine::Event<Language, Language>& Loca::OnLanguageChanged()
{
    static Engine::Event<Language, Language> event;
    return event;
}

void Loca::ReadSupportedLanguages()
{
    // The read can complete after this component is gone, so the callback captures a Ref and tests
    // it instead of using a raw this.
    Engine::Ref<Loca> self = this;
    Engine::StreamingAssets::ReadAsync(std::string(LanguageHelper::FOLDER_NAME) + "/" +
                                           LanguageHelper::SUPPORTED_LANGUAGES_FILE,
                                       [self](const Engine::AssetRead& read)
                                       {
                                           if (Loca* loca = self.Get())
                                               loca->OnSupportedLanguagesRead(read);
                                       });
}

void Loca::OnSupportedLanguagesRead(const Engine::AssetRead& read)
{
    if (!read.Succeeded())
    {
        Engine::Log::Error(PRE + " WebRequest failed.\nPath: '" +
                           LanguageHelper::SUPPORTED_LANGUAGES_JSON_PATH() + "'\nError '" + read.error + "'");
        return;
    }
    std::string text = read.Text();
    Engine::Result<std::vector<Language>> languages = ParseSupportedLanguages(text);
    if (!languages)
    {
        Engine::Log::Error(PRE + " Could not deserialize SupportedLanguages JSON." +
                           "\nException: " + languages.Error() + "\nCorrupt JSON?\n" + text);
        return;
    }
    m_supportedLanguages = std::move(languages).Value();
}

void Loca::LoadLoca(Language language)
{
    std::optional<std::string> path = LanguageHelper::GetLanguageAssetPath(language);
    // Returns before the request number advances, so an earlier read still under way remains the
    // latest and is applied. LanguageToShortCode has already logged the error.
    if (!path)
        return;
    // Numbers the requests so that late replies can be told apart. If French is request 2 and
    // Spanish request 3, and Spanish arrives first, it is applied; French then arrives with 2,
    // which differs from 3, and is dropped.
    long long request = ++m_latestRequest;
    Engine::Ref<Loca> self = this;
    Engine::StreamingAssets::ReadAsync(*path,
                                       [self, language, request](const Engine::AssetRead& read)
                                       {
                                           if (Loca* loca = self.Get())
                                               loca->OnLocaRead(language, request, read);
                                       });
}

void Loca::OnLocaRead(Language language, long long request, const Engine::AssetRead& read)
{
    // Tested before success, so the failure of a superseded read is not logged either.
    if (request != m_latestRequest)
        return;
    if (!read.Succeeded())
    {
        Engine::Log::Error(PRE + " WebRequest failed.\nPath: '" +
                           LanguageHelper::GetLanguageJsonPath(language).value_or("") + "'\nError '" +
                           read.error + "'");
        return;
    }
    std::string text = read.Text();
    Engine::Result<std::shared_ptr<const LocaTable>> table = ParseTexts(text);
    if (!table)
    {
        Engine::Log::Error(PRE + " Could not deserialize '" + NameOf(language) +
                           "' language JSON as dictionary." + "\nException: " + table.Error() +
                           "\nCorrupt JSON?\n" + text);
        return;
    }
    // The table is swapped before the items are refreshed, because their Update reads it through
    // Loca::Get.
    m_currentLoca = std::move(table).Value();
    OnLanguageLoaded(language);
}

void Loca::OnLanguageLoaded(Language language)
{
    // Saved for the event before it is overwritten. The first load reports Unknown as the old
    // language; a forced reload of German reports German twice.
    Language from = m_currentLanguage;
    m_currentLanguage = language;
    UpdateItems();
    OnLanguageChanged().Invoke(from, language);
    if (Engine::Application::IsPlaying())
        Engine::Log::Info(PRE + " Language '" + NameOf(language) + "' loaded!");
}

void Loca::UpdateItems()
{
    std::vector<ILocaUpdate*>& items = Items();
    if (items.empty())
        return;
    Engine::Log::Info(PRE + " Now updating " + std::to_string(items.size()) + " items.");
    // An Update can run listeners that create or destroy items, which changes the live list and
    // would invalidate iterators into it. The loop therefore walks a copy and looks each pointer
    // up in the live list first, so an item destroyed earlier in the pass is not called.
    std::vector<ILocaUpdate*> snapshot = items;
    for (ILocaUpdate* item : snapshot)
        if (std::find(items.begin(), items.end(), item) != items.end())
            item->Update();
}

} // namespace Zemu::Localization
