/*
 * Shows an item's name and status in a row and redraws the status whenever the item raises
 * statusChanged. Init sets the item shown and FollowStatusOf the item listened to, in separate
 * references; the shop passes the same item to both.
 */
#include "game/customization/CustomizationShopEntry.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/text/Format.h"
#include "engine/ui/RichTextLabel.h"
#include "game/customization/SO_CustomizationItem.h"

#include <string>

void CustomizationShopEntry::Describe(Engine::TypeBuilder<CustomizationShopEntry>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_name", &CustomizationShopEntry::m_name)
        .Field("_status", &CustomizationShopEntry::m_status);
}

void CustomizationShopEntry::Init(SO_CustomizationItem* item)
{
    m_item = item;
    if (Engine::RichTextLabel* name = m_name.Get(); name && item)
        name->SetText(item->Name());
    UpdateStatus();
}

void CustomizationShopEntry::UpdateStatus()
{
    SO_CustomizationItem* item = m_item.Get();
    Engine::RichTextLabel* status = m_status.Get();
    if (!item || !status)
        return;
    // The first match wins: equipped hides bought, and bought hides the price. An unbought item
    // priced 0 shows nothing.
    if (item->Equipped())
        status->SetText(std::string(EQUIPPED_MARK));
    else if (item->Bought())
        status->SetText(std::string(BOUGHT_MARK));
    else if (item->Price() <= 0)
        status->SetText("");
    else
        status->SetText(Engine::Format(PRICE_FORMAT, item->Price()));
}

void CustomizationShopEntry::FollowStatusOf(SO_CustomizationItem& item)
{
    // Drops the earlier listener first, so a row follows at most one item.
    StopFollowing();
    m_followed = &item;
    m_statusListener = item.statusChanged.Add(this, &CustomizationShopEntry::UpdateStatus);
}

void CustomizationShopEntry::OnDestroy()
{
    // Without this the item would keep a listener for a destroyed row.
    StopFollowing();
}

void CustomizationShopEntry::StopFollowing()
{
    if (SO_CustomizationItem* followed = m_followed.Get())
        followed->statusChanged.Remove(m_statusListener);
    m_followed = nullptr;
    m_statusListener = {};
}
