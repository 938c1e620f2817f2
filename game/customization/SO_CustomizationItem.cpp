/*
 * Holds an item's shop data and its bought and equipped flags, telling listeners such as shop rows
 * about status calls.
 */
#include "game/customization/SO_CustomizationItem.h"

#include "engine/reflection/FieldCodec.h"

void SO_CustomizationItem::Describe(Engine::TypeBuilder<SO_CustomizationItem>& type)
{
    type.Base<AssetWithUniqueID>()
        .Field("_name", &SO_CustomizationItem::m_name)
        .Field("_price", &SO_CustomizationItem::m_price);
}

void SO_CustomizationItem::SetAsBought()
{
    // Set before the event, because listeners read the flags while it runs.
    m_bought = true;
    statusChanged.Invoke();
}

void SO_CustomizationItem::SetAsEquipped()
{
    m_equipped = true;
    statusChanged.Invoke();
}

void SO_CustomizationItem::SetAsNotEquipped()
{
    m_equipped = false;
    statusChanged.Invoke();
}
