#pragma once

#include "framework/services/fonts/ValueToggle.h"

namespace Zemu::Fonts
{

/// A toggled float.
class Toggle_Float : public ValueToggle<float>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_Float>& type);
};

} // namespace Zemu::Fonts
