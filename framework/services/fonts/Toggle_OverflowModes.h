#pragma once

#include "framework/services/fonts/ValueToggle.h"

#include "engine/rendering/TextOverflowMode.h"

namespace Zemu::Fonts
{

/// A toggled overflow mode of rich-text labels.
class Toggle_OverflowModes : public ValueToggle<Engine::TextOverflowMode>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_OverflowModes>& type);
};

} // namespace Zemu::Fonts
