#pragma once

#include "framework/services/fonts/ObjectToggle.h"

#include <string>

namespace Zemu::Fonts
{

/// A toggled text; an inactive one gives the empty text.
class Toggle_String : public ObjectToggle<std::string>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_String>& type);
};

} // namespace Zemu::Fonts
