#pragma once

#include "engine/base/Ref.h"
#include "engine/files/DataAsset.h"
#include "game/customization/CustomizationType.h"

#include <optional>
#include <vector>

class SO_BallColor;
class SO_ColorScheme;
class SO_CustomizationItem;

/// Every item the shops sell, in catalog order, and the free defaults (each one of its list).
class SO_ShopCatalog : public Engine::DataAsset
{
public:
    static void Describe(Engine::TypeBuilder<SO_ShopCatalog>& type);

    SO_ColorScheme* DefaultColorScheme() const;
    const std::vector<Engine::Ref<SO_ColorScheme>>& ColorSchemes() const { return m_allColorSchemes; }
    SO_BallColor* DefaultBallColor() const;
    const std::vector<Engine::Ref<SO_BallColor>>& BallColors() const { return m_allBallColors; }

    /// The colour schemes or the ball colours in catalog order, missing assets left out; none for other
    /// types.
    std::optional<std::vector<SO_CustomizationItem*>> GetItemsOfType(CustomizationType type) const;

private:
    Engine::Ref<SO_ColorScheme> m_defaultColorScheme;
    std::vector<Engine::Ref<SO_ColorScheme>> m_allColorSchemes;
    Engine::Ref<SO_BallColor> m_defaultBallColor;
    std::vector<Engine::Ref<SO_BallColor>> m_allBallColors;
};
