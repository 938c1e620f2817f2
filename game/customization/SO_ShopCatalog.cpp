/*
 * Holds the shop's item lists and defaults and hands out one list by kind, as pointers to the
 * common item base. GetItemsOfType picks the list and Present converts it.
 */
#include "game/customization/SO_ShopCatalog.h"

#include "engine/reflection/FieldCodec.h"
#include "game/customization/SO_BallColor.h"
#include "game/customization/SO_ColorScheme.h"

namespace
{

// Skips empty references and keeps the order: A, empty, B gives A, B. The conversion to the base
// pointer needs T's full definition, hence the two item headers above.
template <class T>
std::vector<SO_CustomizationItem*> Present(const std::vector<Engine::Ref<T>>& items)
{
    std::vector<SO_CustomizationItem*> present;
    for (const Engine::Ref<T>& item : items)
        if (item)
            present.push_back(item.Get());
    return present;
}

} // namespace

void SO_ShopCatalog::Describe(Engine::TypeBuilder<SO_ShopCatalog>& type)
{
    type.Base<Engine::DataAsset>()
        .Field("_defaultColorScheme", &SO_ShopCatalog::m_defaultColorScheme)
        .Field("_allColorSchemes", &SO_ShopCatalog::m_allColorSchemes)
        .Field("_defaultBallColor", &SO_ShopCatalog::m_defaultBallColor)
        .Field("_allBallColors", &SO_ShopCatalog::m_allBallColors);
}

SO_ColorScheme* SO_ShopCatalog::DefaultColorScheme() const
{
    return m_defaultColorScheme.Get();
}

SO_BallColor* SO_ShopCatalog::DefaultBallColor() const
{
    return m_defaultBallColor.Get();
}

std::optional<std::vector<SO_CustomizationItem*>> SO_ShopCatalog::GetItemsOfType(CustomizationType type) const
{
    switch (type)
    {
    case CustomizationType::ColorScheme:
        return Present(m_allColorSchemes);
    case CustomizationType::BallColor:
        return Present(m_allBallColors);
    // No value means the kind has no list, which differs from a list that is empty.
    default:
        return std::nullopt;
    }
}
