#pragma once

#include "framework/services/fonts/ValueToggle.h"

#include "engine/math/Vector3.h"

namespace Zemu::Fonts
{

/// A toggled 3D vector.
class Toggle_Vector3 : public ValueToggle<Engine::Vector3>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_Vector3>& type);
};

} // namespace Zemu::Fonts
