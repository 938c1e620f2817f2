#pragma once

#include "framework/services/fonts/ToggleSetting.h"

namespace Zemu::Fonts
{

/// A toggled setting of a reference (an object handle or a text).
template <class T>
class ObjectToggle : public ToggleSetting<T>
{
public:
    static void Describe(Engine::TypeBuilder<ObjectToggle<T>>& type)
    {
        type.template Base<ToggleSetting<T>>();
    }

    /// The value while active, none (T's empty value) while inactive.
    T ConditionalValue() const { return this->isActive ? this->value : T(); }
};

} // namespace Zemu::Fonts
