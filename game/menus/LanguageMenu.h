#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "framework/core/localization/Language.h"

#include <vector>

class LanguageEntry;

namespace Brindlet::UI
{
class ScrollList;
}

/// The language menu: a row per offered language; selecting one switches the game to it.
class LanguageMenu : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<LanguageMenu>& type);

    /// Switches to the language of the selected row unless it is the stored one, then goes back one screen.
    void SwitchToSelectedLanguage();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    /// Scrolls the list to the stored language's row after the layout has placed the rows.
    Engine::Routine ScrollToStoredLanguage();

    Engine::Ref<LanguageEntry> m_entryTemplate;
    Engine::Ref<Brindlet::UI::ScrollList> m_scrollList;
    std::vector<Zemu::Localization::Language> m_supportedLanguages;
};
