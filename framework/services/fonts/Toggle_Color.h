/*
 * Fixes ValueToggle to Engine::Color, so an inactive toggle yields an empty optional, not a
 * colour.
 */
#pragma once

#include "framework/services/fonts/ValueToggle.h"

#include "engine/math/Color.h"

namespace Zemu::Fonts
{

/// A toggled colour.
class Toggle_Color : public ValueToggle<Engine::Color>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_Color>& type);
};

} // namespace Zemu::Fonts
