#pragma once

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"

#include <functional>

namespace Zemu::Fonts
{

template <class T = void>
class ToggleSetting;

/// The common base of the toggled settings (written ToggleSetting<>): an active flag; only active settings
/// are applied.
template <>
class ToggleSetting<void>
{
public:
    static void Describe(Engine::TypeBuilder<ToggleSetting<void>>& type)
    {
        type.Field("isActive", &ToggleSetting::isActive, {}, Engine::FieldAccess::Public);
    }

    bool isActive = true;

protected:
    ToggleSetting() = default;
    ~ToggleSetting() = default;
};

/// A toggled setting holding a value of T.
template <class T>
class ToggleSetting : public ToggleSetting<>
{
public:
    static void Describe(Engine::TypeBuilder<ToggleSetting<T>>& type)
    {
        type.template Base<ToggleSetting<>>().Field("value", &ToggleSetting::value, {},
                                                    Engine::FieldAccess::Public);
    }

    /// Calls applyAction with the value while the setting is active and the action is given.
    void ApplyIfActive(const std::function<void(const T&)>& applyAction) const
    {
        if (applyAction && isActive)
            applyAction(value);
    }

    T value{};

protected:
    ToggleSetting() = default;
    ~ToggleSetting() = default;
};

} // namespace Zemu::Fonts
