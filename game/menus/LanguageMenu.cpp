/*
 * Builds a scrollable list of languages and applies the chosen one. Awake creates one row per
 * supported language, in the order of m_supportedLanguages, and both the scrolling and the
 * selection rely on a row's index being its language's index in that vector. Each time the menu is
 * enabled it scrolls to the stored language.
 */
#include "game/menus/LanguageMenu.h"

#include "engine/core/Instantiation.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/localization/Loca.h"
#include "game/flow/GameController.h"
#include "game/menus/LanguageEntry.h"
#include "game/persistence/SettingsManager.h"
#include "game/ui/ScrollList.h"

#include <algorithm>

using Zemu::Localization::Language;

void LanguageMenu::Describe(Engine::TypeBuilder<LanguageMenu>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_entryTemplate", &LanguageMenu::m_entryTemplate)
        .Field("_scrollList", &LanguageMenu::m_scrollList)
        .Field("_supportedLanguages", &LanguageMenu::m_supportedLanguages)
        .Method("SwitchToSelectedLanguage", &LanguageMenu::SwitchToSelectedLanguage);
}

void LanguageMenu::Awake()
{
    Brindlet::UI::ScrollList* list = m_scrollList.Get();
    LanguageEntry* entryTemplate = m_entryTemplate.Get();
    if (!list || !list->ItemContainer() || !entryTemplate)
        return;
    for (Language language : m_supportedLanguages)
    {
        LanguageEntry* entry = Engine::Instantiate(*entryTemplate, list->ItemContainer()->GetSceneObject());
        // Shows the row even when the template itself is kept inactive.
        entry->GetSceneObject()->SetActive(true);
        entry->Init(language);
    }
    // Comes after the loop, so that the list takes stock of its items once all the rows exist.
    list->ResetItems();
}

void LanguageMenu::OnEnable()
{
    StartRoutine(ScrollToStoredLanguage());
}

Engine::Routine LanguageMenu::ScrollToStoredLanguage()
{
    // Stays -1 when there is no settings manager or the stored language is not among the offered
    // ones; the list is still told to scroll, with that index.
    int index = -1;
    if (SettingsManager* settings = SettingsManager::Instance.Get())
        if (auto found = std::ranges::find(m_supportedLanguages, settings->Language());
            found != m_supportedLanguages.end())
            index = static_cast<int>(found - m_supportedLanguages.begin());
    co_await Engine::Wait::NextFrame();
    if (Brindlet::UI::ScrollList* list = m_scrollList.Get())
        list->ScrollToIndex(index);
}

void LanguageMenu::SwitchToSelectedLanguage()
{
    Brindlet::UI::ScrollList* list = m_scrollList.Get();
    SettingsManager* settings = SettingsManager::Instance.Get();
    int index = list ? list->GetSelectedChildIndex() : -1;
    // Rejects both "nothing selected" (-1) and a row beyond the vector: with two languages only 0
    // and 1 pass. The test for a negative index must hold before the cast to std::size_t.
    if (settings && index >= 0 && index < static_cast<int>(m_supportedLanguages.size()))
    {
        Language language = m_supportedLanguages[static_cast<std::size_t>(index)];
        if (language != settings->Language())
        {
            Zemu::Localization::Loca::ChangeLanguage(language);
            settings->SetLanguage(language);
        }
    }
    // Runs whatever happened above, so the menu also closes when the language is unchanged or no
    // row is selected.
    if (GameController* controller = GameController::Instance.Get())
        controller->BackButton();
}
