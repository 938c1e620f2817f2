#pragma once

#include "framework/services/fonts/ValueToggle.h"

#include "engine/rendering/FontStyle.h"

namespace Zemu::Fonts
{

/// A toggled font style of rich-text labels.
class Toggle_FontStyle : public ValueToggle<Engine::FontStyle>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_FontStyle>& type);
};

} // namespace Zemu::Fonts
