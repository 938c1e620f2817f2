#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"

namespace Engine
{
class Transform;
}

namespace Brindlet::UI
{
class AutoFadeUI;
class ScrollList;
} // namespace Brindlet::UI

/// The shop's main menu: a row for the colour-scheme shop and one for the ball-colour shop.
class ShopMenu : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<ShopMenu>& type);

    Brindlet::UI::AutoFadeUI* MainShop() const { return m_mainShop.Get(); }
    /// Opens the shop of the selected row.
    void OnSelectCurrentItem();
    /// Goes back from a shop to the shop's main menu.
    void BackToMainShop();

private:
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_mainShop;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_colorSchemeShop;
    Engine::Ref<Brindlet::UI::AutoFadeUI> m_ballColorShop;
    Engine::Ref<Brindlet::UI::ScrollList> m_scrollList;
    Engine::Ref<Engine::Transform> m_colorSchemeButton;
    Engine::Ref<Engine::Transform> m_ballColorButton;
};
