#pragma once

#include "engine/base/Ref.h"
#include "game/customization/CustomizationShop.h"

class AnimateTitleDotColor;

/// The shop of ball colours: while it is open the title dot shows the ball colour being browsed.
class BallColorShop : public CustomizationShop
{
public:
    static void Describe(Engine::TypeBuilder<BallColorShop>& type);

    CustomizationType Type() const override { return CustomizationType::BallColor; }

protected:
    /// Starts at the current ball colour's row and has the title dot preview it.
    void OnEnable() override;
    /// Returns the title dot to the scheme and the saved ball colour to current.
    void OnDisable() override;

private:
    Engine::Ref<AnimateTitleDotColor> m_animateTitleDotColor;
};
