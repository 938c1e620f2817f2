#pragma once

#include "framework/services/fonts/ValueToggle.h"

#include "engine/rendering/TextAlignment.h"

namespace Zemu::Fonts
{

/// A toggled alignment of rich-text labels.
class Toggle_FontAlignment : public ValueToggle<Engine::TextAlignment>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_FontAlignment>& type);
};

} // namespace Zemu::Fonts
