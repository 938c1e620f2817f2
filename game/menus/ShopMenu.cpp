/*
 * Moves the player between the shop's main menu and its two sub-shops by handing panels to the
 * game controller. The references are filled by name through the fields listed in Describe, and
 * the two action methods are registered there too, so they can be reached by name. Both need a
 * live GameController and do nothing without one.
 */
#include "game/menus/ShopMenu.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/GameController.h"
#include "game/ui/AutoFadeUI.h"
#include "game/ui/ScrollList.h"

void ShopMenu::Describe(Engine::TypeBuilder<ShopMenu>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_mainShop", &ShopMenu::m_mainShop)
        .Field("_colorSchemeShop", &ShopMenu::m_colorSchemeShop)
        .Field("_ballColorShop", &ShopMenu::m_ballColorShop)
        .Field("_scrollList", &ShopMenu::m_scrollList)
        .Field("_colorSchemeButton", &ShopMenu::m_colorSchemeButton)
        .Field("_ballColorButton", &ShopMenu::m_ballColorButton)
        .Method("OnSelectCurrentItem", &ShopMenu::OnSelectCurrentItem)
        .Method("BackToMainShop", &ShopMenu::BackToMainShop);
}

void ShopMenu::OnSelectCurrentItem()
{
    GameController* controller = GameController::Instance.Get();
    if (!controller)
        return;
    controller->PlayMenuSelectSound();
    // The selected row is told apart by identity, not by index, so reordering the rows in the list
    // needs no change here.
    Engine::Transform* row = m_scrollList ? m_scrollList->SelectedChild() : nullptr;
    // The test for a null row matters: with nothing selected, null would otherwise equal a button
    // reference that was never set, and that shop would open.
    if (row && row == m_colorSchemeButton.Get())
        controller->SwitchCurrentMenu(m_colorSchemeShop.Get());
    else if (row && row == m_ballColorButton.Get())
        controller->SwitchCurrentMenu(m_ballColorShop.Get());
}

void ShopMenu::BackToMainShop()
{
    GameController* controller = GameController::Instance.Get();
    if (!controller)
        return;
    controller->PlayMenuSelectSound();
    controller->SwitchCurrentMenu(m_mainShop.Get());
}
