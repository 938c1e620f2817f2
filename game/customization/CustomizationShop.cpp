/*
 * Builds a price-sorted list of shop rows and turns the list's selection into previews, equips and
 * purchases. Awake makes the rows and the entries that pair each with its item; OnEnable starts a
 * routine that scrolls the list to the current index and only then lets Update preview. Update
 * polls the list, while OnSelectCurrentItem acts on the selected row when called; both find the
 * item through EntryAtChild. SelectEntryOf only moves the current index, so it must run after
 * Awake has filled the entries and before the routine scrolls.
 */
#include "game/customization/CustomizationShop.h"

#include "engine/core/Instantiation.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/routines/Wait.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/CustomizationShopEntry.h"
#include "game/customization/SO_CustomizationItem.h"
#include "game/customization/SO_ShopCatalog.h"
#include "game/flow/GameController.h"
#include "game/ui/ScrollList.h"

#include <algorithm>

CustomizationShop::ShopEntry::ShopEntry(SO_CustomizationItem& shopItem, CustomizationShopEntry& row)
    : item(&shopItem), entry(&row)
{
    // The subscription is held by the row, so copying or moving an entry as the vector grows
    // neither repeats nor drops it.
    row.FollowStatusOf(shopItem);
}

void CustomizationShop::Describe(Engine::TypeBuilder<CustomizationShop>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_scrollList", &CustomizationShop::m_scrollList)
        .Field("_shopCatalog", &CustomizationShop::m_shopCatalog)
        .Field("_entryTemplate", &CustomizationShop::m_entryTemplate)
        .Method("OnSelectCurrentItem", &CustomizationShop::OnSelectCurrentItem);
}

void CustomizationShop::Awake()
{
    SO_ShopCatalog* catalog = m_shopCatalog.Get();
    Brindlet::UI::ScrollList* list = m_scrollList.Get();
    CustomizationShopEntry* rowTemplate = m_entryTemplate.Get();
    Engine::RectTransform* container = list ? list->ItemContainer() : nullptr;
    if (!catalog || !container || !rowTemplate)
        return;
    // A kind the catalog has no list for becomes an empty list, giving a shop without rows.
    std::vector<SO_CustomizationItem*> items =
        catalog->GetItemsOfType(Type()).value_or(std::vector<SO_CustomizationItem*>());
    // Stable, so equal prices keep catalog order: 50, 0, 50 becomes 0, first 50, second 50.
    std::stable_sort(items.begin(), items.end(),
                     [](const SO_CustomizationItem* a, const SO_CustomizationItem* b)
                     { return a->Price() < b->Price(); });
    for (SO_CustomizationItem* item : items)
    {
        CustomizationShopEntry* row = Engine::Instantiate(*rowTemplate, container->GetSceneObject());
        row->GetSceneObject()->SetActive(true);
        row->Init(item);
        // The catalog leaves out empty references, so item can be dereferenced here.
        m_shopEntries.emplace_back(*item, *row);
    }
    list->ResetItems();
}

void CustomizationShop::OnEnable()
{
    // Holds Update back until the routine has scrolled; otherwise the list's position on enabling
    // could count as a new selection and be previewed.
    m_shopReady = false;
    StartRoutine(WaitForList());
}

Engine::Routine CustomizationShop::WaitForList()
{
    // A list that is gone also ends the wait, which would otherwise never finish.
    co_await Engine::Wait::Until([this] { return !m_scrollList || m_scrollList->Ready(); });
    Brindlet::UI::ScrollList* list = m_scrollList.Get();
    if (!list)
        co_return;
    list->ScrollToIndex(m_currentlySelectedItem);
    m_shopReady = true;
}

void CustomizationShop::Update()
{
    Brindlet::UI::ScrollList* list = m_scrollList.Get();
    if (!m_shopReady || !list)
        return;
    int index = list->GetSelectedChildIndex();
    // A negative index selects nothing, and an unchanged one was handled before, so a preview
    // happens once per change and not every frame.
    if (index < 0 || index == m_currentlySelectedItem)
        return;
    CustomizationManager* manager = CustomizationManager::Instance.Get();
    if (const ShopEntry* shopEntry = EntryAtChild(index); shopEntry && manager)
        manager->EquipItem(shopEntry->item.Get(), true);
    m_currentlySelectedItem = index;
}

// Reads the list's index afresh instead of using the last previewed one, so it does not depend on
// Update having run.
void CustomizationShop::OnSelectCurrentItem()
{
    GameController* controller = GameController::Instance.Get();
    if (controller)
        controller->PlayMenuSelectSound();
    Brindlet::UI::ScrollList* list = m_scrollList.Get();
    const ShopEntry* shopEntry = list ? EntryAtChild(list->GetSelectedChildIndex()) : nullptr;
    SO_CustomizationItem* item = shopEntry ? shopEntry->item.Get() : nullptr;
    CustomizationManager* manager = CustomizationManager::Instance.Get();
    if (!item || !manager)
        return;
    // Jewels are spent only for an item not yet bought, and before BuyItem is called. Without a
    // controller nothing can be spent, and the warning reports 0 jewels.
    if (item->Bought())
        manager->EquipItem(item, false);
    else if (controller && controller->TrySpendJewels(item->Price()))
        manager->BuyItem(item, true);
    else
        Engine::Log::Warning(
            Engine::Format(NOT_ENOUGH_JEWELS, item->Price(), controller ? controller->JewelCount() : 0),
            this);
}

void CustomizationShop::SelectEntryOf(const SO_CustomizationItem* item)
{
    // The null test on item matters because an entry whose reference is empty would otherwise
    // match a null argument.
    for (std::size_t i = 0; i < m_shopEntries.size(); ++i)
        if (item && m_shopEntries[i].item.Get() == item)
        {
            m_currentlySelectedItem = static_cast<int>(i);
            return;
        }
}

const CustomizationShop::ShopEntry* CustomizationShop::EntryAtChild(int index) const
{
    Brindlet::UI::ScrollList* list = m_scrollList.Get();
    Engine::RectTransform* container = list ? list->ItemContainer() : nullptr;
    if (!container || index < 0 || index >= container->GetSceneObject()->ChildCount())
        return nullptr;
    const Engine::SceneObject* child = container->GetSceneObject()->Child(index);
    // Matches by scene object, not by position, so a child that is no shop row gives null. The
    // result points into m_shopEntries and is valid only until that vector changes.
    auto found = std::find_if(m_shopEntries.begin(), m_shopEntries.end(),
                              [child](const ShopEntry& shopEntry)
                              { return shopEntry.entry && shopEntry.entry->GetSceneObject() == child; });
    return found == m_shopEntries.end() ? nullptr : &*found;
}
