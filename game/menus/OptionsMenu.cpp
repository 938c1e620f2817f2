/*
 * Turns the selected row of the options list into an action on the game controller. Rows are
 * recognised by their transform, not by position, so reordering the list needs no change here.
 */
#include "game/menus/OptionsMenu.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameController.h"
#include "game/ui/ScrollList.h"

void OptionsMenu::Describe(Engine::TypeBuilder<OptionsMenu>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_scrollList", &OptionsMenu::m_scrollList)
        .Field("_languageSwitchMenu", &OptionsMenu::m_languageSwitchMenu)
        .Field("_soundToggle", &OptionsMenu::m_soundToggle)
        .Field("_musicToggle", &OptionsMenu::m_musicToggle)
        .Field("_creditsMenu", &OptionsMenu::m_creditsMenu)
        .Method("OnSelect", &OptionsMenu::OnSelect);
}

void OptionsMenu::OnSelect()
{
    // Every action goes through the controller, so without one the selection has no effect.
    GameController* controller = GameController::Instance.Get();
    if (!controller)
        return;
    controller->PlayMenuSelectSound();
    Engine::Transform* row = m_scrollList ? m_scrollList->SelectedChild() : nullptr;
    // Besides covering an empty selection, this keeps a null row from matching one of the
    // references below that is not set.
    if (!row)
        return;
    if (row == m_languageSwitchMenu.Get())
    {
        controller->PlayMenuSelectSound();
        controller->SwitchCurrentMenu(controller->LanguageMenuPanel());
    }
    else if (row == m_soundToggle.Get())
        controller->ToggleSound();
    else if (row == m_musicToggle.Get())
        controller->ToggleMusic();
    else if (row == m_creditsMenu.Get())
    {
        controller->PlayMenuSelectSound();
        controller->SwitchCurrentMenu(controller->CreditsMenuPanel());
    }
}
