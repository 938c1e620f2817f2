#pragma once

#include "engine/base/Result.h"
#include "engine/events/Event.h"
#include "framework/core/localization/ILocaUpdate.h"
#include "framework/core/localization/Language.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine
{
struct AssetRead;
}

namespace Zemu::Localization
{

/// The texts of one language: key-to-text pairs in file order.
class LocaTable
{
public:
    void Add(std::string key, std::string text);
    /// The text of key, or null.
    const std::string* Find(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return m_entries; }

private:
    std::vector<std::pair<std::string, std::string>> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

/// The texts of every key containing a part, found anew in the current language at each walk.
class LocaSearch
{
public:
    explicit LocaSearch(std::string keyPart) : m_keyPart(std::move(keyPart)) {}
    /// Walks the current language's texts in file order; each walk sees the language current when it starts.
    std::vector<std::string> Walk() const;

private:
    std::string m_keyPart;
};

/// The localization service: reads the supported-language list and one language's texts from the
/// localization folder, answers look-ups by key, switches languages and refreshes every localized item.
/// Only the most recently requested language is applied; reads that complete after a newer request are
/// dropped.
class Loca : public XSingletonBehaviour<Loca>
{
public:
    static void Describe(Engine::TypeBuilder<Loca>& type);

    static const std::string PRE;

    int SingletonInitPriority() const override { return 100; }
    void SingletonInit() override;

    // Languages
    /// None until "_supported.json" has been read, and after a failed read.
    static const std::optional<std::vector<Language>>& SupportedLanguages();
    static Language CurrentLanguage();
    static bool IsSupported(Language language);
    /// Starts reading the language's file unless it is already current (forceUpdate reads anyway).
    static void ChangeLanguage(Language language, bool forceUpdate = false);

    // Texts
    /// The key's text; the key itself when the language lacks it; none without a key or a live Loca.
    static std::optional<std::string> Get(const std::string& key);
    static std::optional<std::string> Get(const char* key);
    /// The texts of every key that contains keyPart, case ignored; none without a live Loca.
    static std::optional<LocaSearch> GetAll(std::string keyPart);

    // Files
    /// The languages of "_supported.json" (numbers or names, case ignored), or why the text is none.
    static Engine::Result<std::vector<Language>> ParseSupportedLanguages(const std::string& text);
    /// One language file's flat object of texts, in file order, or why the text is none.
    static Engine::Result<std::shared_ptr<const LocaTable>> ParseTexts(const std::string& text);

    // Items
    static void Register(ILocaUpdate* item);
    static void Unregister(ILocaUpdate* item);
    static std::size_t RegisteredCount();

    /// Raised with (from, to) after each language load, once every item has been refreshed.
    static Engine::Event<Language, Language>& OnLanguageChanged();

    /// The current texts (shared so that a walk keeps the table it started with).
    std::shared_ptr<const LocaTable> CurrentTable() const { return m_currentLoca; }

private:
    void ReadSupportedLanguages();
    void LoadLoca(Language language);
    void OnSupportedLanguagesRead(const Engine::AssetRead& read);
    void OnLocaRead(Language language, long long request, const Engine::AssetRead& read);
    void OnLanguageLoaded(Language language);
    void UpdateItems();

    Language m_currentLanguage = Language::Unknown;
    std::optional<std::vector<Language>> m_supportedLanguages;
    std::shared_ptr<const LocaTable> m_currentLoca = std::make_shared<LocaTable>();
    long long m_latestRequest = 0;
};

} // namespace Zemu::Localization
