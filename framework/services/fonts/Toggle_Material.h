/*
 * Fixes ObjectToggle to a material reference, so an inactive toggle yields an empty reference, not
 * an empty optional.
 */
#pragma once

#include "framework/services/fonts/ObjectToggle.h"

#include "engine/base/Ref.h"
#include "engine/rendering/Material.h"

namespace Zemu::Fonts
{

/// A toggled material.
class Toggle_Material : public ObjectToggle<Engine::Ref<Engine::Material>>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_Material>& type);
};

} // namespace Zemu::Fonts
