#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/ListenerId.h"
#include "framework/core/localization/LocalizedString.h"
#include "framework/core/localization/PlaceholderCollection.h"

namespace Engine
{
class RichTextLabel;
}

namespace Zemu::Localization
{

/// Shows a localized text with its placeholders filled in on the rich-text label of its object; rewritten
/// after every language load while enabled.
class LocalizedLabel : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<LocalizedLabel>& type);

    Engine::RichTextLabel* LinkedText() const { return m_linkedText; }
    LocalizedString& LocaString() { return m_locaString; }
    PlaceholderCollection& Placeholders() { return m_placeholders; }
    std::string Key() const { return m_locaString.Key(); }
    /// Stores the key and resolves it (which rewrites the label while it is enabled).
    void SetKey(std::string key);
    /// Writes the text with placeholders applied to the linked label, enabled or not.
    void UpdateText();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    LocalizedString m_locaString;
    PlaceholderCollection m_placeholders;
    Engine::RichTextLabel* m_linkedText = nullptr;
    Engine::ListenerId m_updateListener;
};

} // namespace Zemu::Localization
