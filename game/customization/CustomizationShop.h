#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "game/customization/CustomizationType.h"

#include <vector>

namespace Brindlet::UI
{
class ScrollList;
} // namespace Brindlet::UI

class CustomizationShopEntry;
class SO_CustomizationItem;
class SO_ShopCatalog;

/// A shop of one kind of item: its rows, cheapest first, in a selection list. The item on the selection
/// line is previewed; selecting it equips it when bought, or else buys it with jewels and equips it.
class CustomizationShop : public Engine::Behaviour
{
public:
    /// One item of the shop and its row; making one has the row follow the item's status.
    struct ShopEntry
    {
        ShopEntry(SO_CustomizationItem& shopItem, CustomizationShopEntry& row);

        Engine::Ref<SO_CustomizationItem> item;
        Engine::Ref<CustomizationShopEntry> entry;
    };

    static constexpr const char* NOT_ENOUGH_JEWELS = "Not enough jewels, poor! Price: {0} - Has: {1}";

    static void Describe(Engine::TypeBuilder<CustomizationShop>& type);

    /// The kind of item the shop sells.
    virtual CustomizationType Type() const = 0;

    /// Equips the item on the selection line when it is bought, else buys and equips it when the jewels
    /// suffice (warns when they don't); the selection event of the list calls it.
    void OnSelectCurrentItem();

    const std::vector<ShopEntry>& ShopEntries() const { return m_shopEntries; }
    /// The list index previewed last.
    int CurrentlySelectedItem() const { return m_currentlySelectedItem; }
    /// True once the list is ready and scrolled to the current item.
    bool ShopReady() const { return m_shopReady; }

protected:
    /// Makes a row from the entry template for each item of the shop's kind, cheapest first.
    void Awake() override;
    /// Scrolls the list to the current item once it is ready.
    void OnEnable() override;
    /// Previews the item that came onto the selection line.
    void Update() override;

    /// Makes the list index of item's entry the current one; unchanged when no entry holds item.
    void SelectEntryOf(const SO_CustomizationItem* item);

private:
    Engine::Routine WaitForList();
    /// The shop entry whose row is the container child at index, or null.
    const ShopEntry* EntryAtChild(int index) const;

    Engine::Ref<Brindlet::UI::ScrollList> m_scrollList;
    Engine::Ref<SO_ShopCatalog> m_shopCatalog;
    Engine::Ref<CustomizationShopEntry> m_entryTemplate;

    int m_currentlySelectedItem = 0;
    bool m_shopReady = false;
    std::vector<ShopEntry> m_shopEntries;
};
