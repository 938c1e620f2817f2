#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/events/Event.h"
#include "engine/events/ListenerId.h"
#include "engine/reflection/TypeInfo.h"
#include "framework/core/localization/LocalizedString.h"

#include <memory>
#include <optional>
#include <string>

namespace Zemu
{

/// A label that is either fixed text or a localized string; it announces every change of its text,
/// including the localized string's refresh after a language change.
class StringOrLocalized
{
public:
    enum class Mode
    {
        String = 0,
        Localized = 1,
    };

    StringOrLocalized() = default;
    StringOrLocalized(std::string label);
    StringOrLocalized(const char* label) : StringOrLocalized(std::string(label ? label : "")) {}
    /// Localized mode, following localizedString.
    StringOrLocalized(std::shared_ptr<Localization::LocalizedString> localizedString);
    /// A copy follows the same localized string; listeners are not copied.
    StringOrLocalized(const StringOrLocalized& other);
    StringOrLocalized& operator=(const StringOrLocalized& other);
    ~StringOrLocalized();

    static void Describe(Engine::TypeBuilder<StringOrLocalized>& type);

    /// Raised with the mode and the new label text.
    Engine::Event<Mode, std::string> OnLabelChanged;

    bool IsLocalized() const { return m_mode == Mode::Localized; }
    Mode GetMode() const { return m_mode; }
    /// The localized string's current text in Localized mode, the fixed label otherwise.
    std::string Label() const;
    std::optional<std::string> LocaKey() const;
    const std::shared_ptr<Localization::LocalizedString>& Localized() const { return m_localizedString; }

    void Set(std::string label);
    void Set(std::shared_ptr<Localization::LocalizedString> localizedString);
    operator std::string() const { return Label(); }

    bool operator==(const StringOrLocalized& other) const;
    bool operator==(const std::string& label) const;
    bool operator==(const std::shared_ptr<Localization::LocalizedString>& localizedString) const;
    std::size_t Hash() const;

    /// Follows the stored localized string again after the fields were read.
    void OnAfterLoad();

private:
    void Follow();
    void Unfollow();

    Mode m_mode = Mode::String;
    std::string m_label;
    std::shared_ptr<Localization::LocalizedString> m_localizedString;
    Engine::ListenerId m_following;
};

} // namespace Zemu

ENGINE_ENUM(Zemu::StringOrLocalized::Mode, String, Localized)
