#pragma once

#include "engine/events/Event.h"
#include "game/customization/AssetWithUniqueID.h"

#include <string>

/// A cosmetic item of the shop catalog: its shop name and price are stored with the asset; whether it is
/// bought and equipped is not, but set from the customization file at start-up.
class SO_CustomizationItem : public AssetWithUniqueID
{
public:
    static void Describe(Engine::TypeBuilder<SO_CustomizationItem>& type);

    /// The name shown in the shop; the engine knows the asset by it too.
    const std::string& Name() const override { return m_name; }
    /// In jewels.
    int Price() const { return m_price; }
    bool Bought() const { return m_bought; }
    bool Equipped() const { return m_equipped; }

    // Status: each operation raises statusChanged afterwards, also when the flag stays as it was
    void SetAsBought();
    void SetAsEquipped();
    void SetAsNotEquipped();

    Engine::Event<> statusChanged;

protected:
    SO_CustomizationItem() = default;

private:
    std::string m_name;
    int m_price = 0;
    bool m_bought = false;
    bool m_equipped = false;
};
