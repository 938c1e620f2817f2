#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Zemu::UI
{

/// Broadcasts a colour to every colourable on its object and below it.
class ColorableApplier : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<ColorableApplier>& type);

    /// Every colourable on the object and below (inactive ones too when includeInactive) takes the colour
    /// when group is negative or its own.
    void ApplyColor(const Engine::Color& color, int group = -1, bool includeInactive = true);
};

} // namespace Zemu::UI
