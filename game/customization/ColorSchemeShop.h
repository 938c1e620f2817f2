#pragma once

#include "game/customization/CustomizationShop.h"

/// The shop of colour schemes: browsing repaints the whole game; closing it restores the saved scheme.
class ColorSchemeShop : public CustomizationShop
{
public:
    static void Describe(Engine::TypeBuilder<ColorSchemeShop>& type);

    CustomizationType Type() const override { return CustomizationType::ColorScheme; }

protected:
    /// Starts at the current scheme's row.
    void OnEnable() override;
    /// Ends any preview: the saved scheme becomes current again.
    void OnDisable() override;
};
