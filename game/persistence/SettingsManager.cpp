/*
 * Keeps the player's settings as an XML document in memory and mirrors it to a file, with a packed
 * template supplying the defaults. The getters go through ReadValue and the setters through
 * UpdateDocument, so both work on the one document held in m_settingsDoc. Start-up loads that
 * document before the stored language is applied. Setters leave existing elements unwritten on
 * disk until the application pauses or quits, while repairs and newly added elements are written
 * at once.
 */
#include "game/persistence/SettingsManager.h"

#include "engine/core/Time.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/physics/Physics2D.h"
#include "engine/text/Format.h"
#include "framework/core/localization/Loca.h"
#include "game/persistence/PathManager.h"

#include <charconv>

using Zemu::Localization::Loca;

namespace
{

/// The element's text as a decimal integer, or none.
std::optional<int> ParseInteger(const std::string& text)
{
    int value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text has to be the number: "12abc" stops early, " 1" fails at the space, and a
    // value too large for int reports an error. All of them give none.
    if (error != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return value;
}

} // namespace

void SettingsManager::Describe(Engine::TypeBuilder<SettingsManager>& type)
{
    type.Base<Zemu::XSingletonBehaviour<SettingsManager>>();
}

void SettingsManager::SingletonInit()
{
    SetFramerate();
    // The document has to be there before the language routine starts, because that routine reads
    // the stored language from it.
    LoadSettingsDocument();
    StartRoutine(ApplyStoredLanguage());
}

Engine::Routine SettingsManager::ApplyStoredLanguage()
{
    // The stored language can be judged only once the list of supported languages exists, so the
    // routine waits for it across frames.
    co_await Engine::Wait::Until([] { return Loca::SupportedLanguages().has_value(); });
    // A number in the file that stands for no supported language is replaced by English in the
    // document as well, so the next write stores the correction.
    if (!Loca::IsSupported(Language()))
        SetLanguage(Zemu::Localization::Language::English);
    Loca::ChangeLanguage(Language(), false);
}

Zemu::Localization::Language SettingsManager::Language()
{
    // The integer is cast without a range check; ApplyStoredLanguage is where an unsupported value
    // is caught.
    return static_cast<Zemu::Localization::Language>(ReadValue("Language"));
}

void SettingsManager::SetLanguage(Zemu::Localization::Language language)
{
    UpdateDocument("Language", static_cast<int>(language), false);
}

bool SettingsManager::Sound()
{
    // Any number other than 0 counts as on. Where ReadValue has to give up and return 0, the
    // setting reads as off.
    return ReadValue("Sound") != 0;
}

void SettingsManager::SetSound(bool on)
{
    UpdateDocument("Sound", on ? 1 : 0, false);
}

bool SettingsManager::Music()
{
    return ReadValue("Music") != 0;
}

void SettingsManager::SetMusic(bool on)
{
    UpdateDocument("Music", on ? 1 : 0, false);
}

int SettingsManager::ReadValue(const std::string& element)
{
    // A missing document is rebuilt from the template first; the second test catches a template
    // that could not be read either.
    if (!m_settingsDoc || !m_settingsDoc->Root())
        SaveDefaultSettings();
    if (!m_settingsDoc || !m_settingsDoc->Root())
        return 0;
    Engine::XmlElement found = m_settingsDoc->Root().Element(element);
    if (!found)
    {
        int fallback = GetTemplateValue(element);
        if (fallback == -1)
        {
            Engine::Log::Error(
                Engine::Format("Element {0} not found in template settings. Returning 0.", element));
            return 0;
        }
        // The default is added to the document and saved, so the next read finds the element
        // directly and the template is not parsed for it again.
        m_settingsDoc->Root().AddElement(element, std::to_string(fallback));
        WriteDocument();
        return fallback;
    }
    std::optional<int> value = ParseInteger(found.Value());
    if (!value)
    {
        // One value that is no integer resets the whole document to the template, other settings
        // included.
        SaveDefaultSettings();
        return 0;
    }
    return *value;
}

// Changes an existing element in memory and saves it only when write is set. A missing element is
// added only if the template knows it, and that addition is saved whatever write says. Without a
// document the change is dropped.
void SettingsManager::UpdateDocument(const std::string& element, int value, bool write)
{
    if (!m_settingsDoc || !m_settingsDoc->Root())
        return;
    if (Engine::XmlElement found = m_settingsDoc->Root().Element(element))
    {
        found.SetValue(std::to_string(value));
        if (write)
            WriteDocument();
        return;
    }
    if (GetTemplateValue(element) == -1)
        return;
    m_settingsDoc->Root().AddElement(element, std::to_string(value));
    WriteDocument();
}

Engine::Result<Engine::XmlDocument> SettingsManager::ParseSettings(std::string_view text)
{
    return Engine::XmlDocument::Parse(text);
}

std::optional<Engine::XmlDocument> SettingsManager::ParseTemplate()
{
    // The template is parsed anew on each call, so a caller gets its own copy and changing it
    // leaves the defaults untouched.
    auto* resource = Engine::Resources::Load<Engine::TextAsset>("SettingsTemplate");
    if (!resource)
        return std::nullopt;
    Engine::Result<Engine::XmlDocument> parsed = ParseSettings(resource->Text());
    if (!parsed)
    {
        Engine::Log::Error("The settings template can't be read: " + parsed.Error());
        return std::nullopt;
    }
    return std::move(parsed).Value();
}

// Since -1 means "not there", a missing template, a missing element and a text that is no integer
// look the same to the callers, and -1 itself can't serve as a default.
int SettingsManager::GetTemplateValue(const std::string& element)
{
    std::optional<Engine::XmlDocument> settingsTemplate = ParseTemplate();
    if (!settingsTemplate || !settingsTemplate->Root())
        return -1;
    Engine::XmlElement found = settingsTemplate->Root().Element(element);
    if (!found)
        return -1;
    return ParseInteger(found.Value()).value_or(-1);
}

void SettingsManager::LoadSettingsDocument()
{
    std::string path = PathManager::GetSettingsFilePath();
    if (!Engine::FileSystem::Exists(path))
    {
        SaveDefaultSettings();
        return;
    }
    Engine::Result<std::string> text = Engine::FileSystem::ReadAllText(path);
    // A read error is carried over into the parse result, so both kinds of failure share the
    // recovery below.
    Engine::Result<Engine::XmlDocument> loaded =
        text ? ParseSettings(*text) : Engine::Result<Engine::XmlDocument>::Failure(text.Error());
    if (loaded)
    {
        m_settingsDoc = std::move(loaded).Value();
        return;
    }
    std::string problem = text ? "'" + path + "' is " + loaded.Error() : loaded.Error();
    // The damaged file has to be set aside before the defaults are saved, because they go to the
    // same path and would overwrite it.
    Engine::Status kept = Engine::FileSystem::KeepAsDamaged(path);
    Engine::Log::Error("The settings file can't be read (" + problem + "); " +
                       (kept ? "it is kept as '" + path + ".damaged'" : kept.Error()) +
                       " and the settings start again from the template.");
    SaveDefaultSettings();
}

void SettingsManager::SaveDefaultSettings()
{
    // The document in memory is replaced even when the template fails; then there is no document
    // and nothing is written.
    m_settingsDoc = ParseTemplate();
    if (m_settingsDoc)
        WriteDocument();
}

void SettingsManager::WriteDocument()
{
    // Loading may itself come back here through SaveDefaultSettings, but that calls only with a
    // document in place, so the two can't call each other endlessly.
    if (!m_settingsDoc)
        LoadSettingsDocument();
    if (!m_settingsDoc)
        return;
    if (Engine::Status saved = m_settingsDoc->Save(PathManager::GetSettingsFilePath()); !saved)
        Engine::Log::Error("The settings file can't be written: " + saved.Error());
}

void SettingsManager::SetFramerate()
{
    Engine::Time::SetVSyncCount(0);
    Engine::Time::SetFixedDeltaTime(1.0f / 30);
    // With a step of 1/30 s, a frame capped at 0.1 s covers about three physics steps, which
    // bounds the catching up after a long stall.
    Engine::Time::SetMaximumDeltaTime(0.1f);
    Engine::Physics2DSettings& physics = Engine::Physics2D::Settings();
    physics.positionIterations = 4;
    physics.velocityIterations = 2;
}

void SettingsManager::OnApplicationPause(bool paused)
{
    // The setters change existing elements only in memory, and a paused application may be ended
    // without a quit call, so this is the point to save.
    if (paused)
        WriteDocument();
}

void SettingsManager::OnApplicationQuit()
{
    WriteDocument();
}
