#pragma once

#include "framework/services/fonts/ValueToggle.h"

namespace Zemu::Fonts
{

/// A toggled 32-bit integer.
class Toggle_Int : public ValueToggle<int>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_Int>& type);
};

} // namespace Zemu::Fonts
