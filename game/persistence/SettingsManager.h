#pragma once

#include "engine/xml/XmlDocument.h"
#include "framework/core/localization/Language.h"
#include "framework/core/singletons/XSingletonBehaviour.h"

#include <optional>
#include <string>
#include <string_view>

/// Owns the plain settings file "settings.xml" (language, sound, music) with its defaults from the packed
/// resource "SettingsTemplate", and sets the frame and physics timing at start-up.
class SettingsManager : public Zemu::XSingletonBehaviour<SettingsManager>
{
public:
    static void Describe(Engine::TypeBuilder<SettingsManager>& type);

    int SingletonInitPriority() const override { return 5; }
    void SingletonInit() override;

    // Settings (changed in memory; written at the next pause or quit)
    Zemu::Localization::Language Language();
    void SetLanguage(Zemu::Localization::Language language);
    bool Sound();
    void SetSound(bool on);
    bool Music();
    void SetMusic(bool on);

    // The document
    /// The settings document that text holds (the file's or the template's form), or why it is none.
    static Engine::Result<Engine::XmlDocument> ParseSettings(std::string_view text);
    /// The element's integer; completed from the template when missing; 0 with an error when neither has it.
    int ReadValue(const std::string& element);
    void UpdateDocument(const std::string& element, int value, bool write);
    /// The template's integer for element, or -1 when it has none.
    int GetTemplateValue(const std::string& element);
    /// Loads the file; a missing file is made from the template, an unreadable one kept aside and replaced.
    void LoadSettingsDocument();
    /// The template becomes the document and is written.
    void SaveDefaultSettings();
    void WriteDocument();
    /// No vertical sync, physics step 1/30 s, longest frame step 0.1 s, 4 position and 2 velocity iterations.
    void SetFramerate();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::optional<Engine::XmlDocument> ParseTemplate();
    Engine::Routine ApplyStoredLanguage();

    std::optional<Engine::XmlDocument> m_settingsDoc;
};
