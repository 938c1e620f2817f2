#pragma once

#include "framework/services/fonts/ToggleSetting.h"

#include <optional>

namespace Zemu::Fonts
{

/// A toggled setting of a plain value.
template <class T>
class ValueToggle : public ToggleSetting<T>
{
public:
    static void Describe(Engine::TypeBuilder<ValueToggle<T>>& type)
    {
        type.template Base<ToggleSetting<T>>();
    }

    /// The value while active, no value while inactive.
    std::optional<T> ConditionalValue() const
    {
        return this->isActive ? std::optional<T>(this->value) : std::nullopt;
    }
};

} // namespace Zemu::Fonts
