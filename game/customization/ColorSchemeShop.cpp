/*
 * Opening selects the row of the current scheme before the base class's own enabling runs; closing
 * has the manager equip the saved scheme, which also announces the change to the coloured
 * components.
 */
#include "game/customization/ColorSchemeShop.h"

#include "game/customization/CustomizationManager.h"
#include "game/customization/SO_ColorScheme.h"

void ColorSchemeShop::Describe(Engine::TypeBuilder<ColorSchemeShop>& type)
{
    type.Base<CustomizationShop>();
}

void ColorSchemeShop::OnEnable()
{
    if (CustomizationManager* manager = CustomizationManager::Instance.Get())
        SelectEntryOf(manager->CurrentColorScheme());
    CustomizationShop::OnEnable();
}

void ColorSchemeShop::OnDisable()
{
    if (CustomizationManager* manager = CustomizationManager::Instance.Get())
        manager->EquipCurrentlySavedColorScheme();
}
