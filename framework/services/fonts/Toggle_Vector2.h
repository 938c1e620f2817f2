#pragma once

#include "framework/services/fonts/ValueToggle.h"

#include "engine/math/Vector2.h"

namespace Zemu::Fonts
{

/// A toggled 2D vector.
class Toggle_Vector2 : public ValueToggle<Engine::Vector2>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_Vector2>& type);
};

} // namespace Zemu::Fonts
