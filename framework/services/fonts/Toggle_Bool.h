#pragma once

#include "framework/services/fonts/ValueToggle.h"

namespace Zemu::Fonts
{

/// A toggled switch.
class Toggle_Bool : public ValueToggle<bool>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_Bool>& type);
};

} // namespace Zemu::Fonts
