#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/events/ListenerId.h"

#include <string_view>

namespace Engine
{
class RichTextLabel;
} // namespace Engine

class SO_CustomizationItem;

/// A row of a shop: the item's name and its status (equipped, bought, or its price in jewels).
class CustomizationShopEntry : public Engine::Behaviour
{
public:
    /// The status of the equipped item.
    static constexpr std::string_view EQUIPPED_MARK = "X";
    /// The status of a bought item that is not equipped: U+FFFD, which the font draws as a tick.
    static constexpr std::string_view BOUGHT_MARK = "\xEF\xBF\xBD";
    /// The status of an item still to buy, {0} being its price.
    static constexpr const char* PRICE_FORMAT = "{0} <sprite=\"jewels\" index=0 tint=1>";

    static void Describe(Engine::TypeBuilder<CustomizationShopEntry>& type);

    /// Shows the item's name and status.
    void Init(SO_CustomizationItem* item);
    /// Shows the item's status.
    void UpdateStatus();
    SO_CustomizationItem* Item() const { return m_item.Get(); }

    /// Refreshes the status at every status change of item, until this row is destroyed.
    void FollowStatusOf(SO_CustomizationItem& item);

protected:
    void OnDestroy() override;

private:
    void StopFollowing();

    Engine::Ref<Engine::RichTextLabel> m_name;
    Engine::Ref<Engine::RichTextLabel> m_status;

    Engine::Ref<SO_CustomizationItem> m_item;
    Engine::Ref<SO_CustomizationItem> m_followed;
    Engine::ListenerId m_statusListener{};
};
