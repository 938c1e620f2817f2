#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace Zemu::Extensions
{

/// The two null tests of the collection helpers. An item is null when it is a null reference (a null
/// pointer, an unset Ref, an empty smart pointer, optional or function); it is absent when it is null or
/// names an engine object that has been destroyed. Plain values are never null nor absent.
struct NullTest
{
    template <class T>
    static bool IsNull(const T& item)
    {
        if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
            return item == nullptr;
        else if constexpr (IsRef<T>::value)
            return !item.IsSet();
        else if constexpr (IsNullable<T>::value)
            return !item;
        else
            return false;
    }

    template <class T>
    static bool IsAbsent(const T& item)
    {
        if (IsNull(item))
            return true;
        if constexpr (std::is_pointer_v<T>)
            return IsDestroyed(item);
        else if constexpr (IsRef<T>::value)
            return item.Get() == nullptr;
        else if constexpr (IsOptional<T>::value)
            return IsAbsent(*item);
        else if constexpr (IsNullable<T>::value && !IsFunction<T>::value)
            return IsDestroyed(item.get());
        else
            return false;
    }

private:
    template <class T>
    struct IsRef : std::false_type
    {
    };
    template <class T>
    struct IsRef<Engine::Ref<T>> : std::true_type
    {
    };
    template <class T>
    struct IsFunction : std::false_type
    {
    };
    template <class F>
    struct IsFunction<std::function<F>> : std::true_type
    {
    };
    template <class T>
    struct IsOptional : std::false_type
    {
    };
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type
    {
    };
    template <class T>
    struct IsNullable : std::bool_constant<IsFunction<T>::value || IsOptional<T>::value>
    {
    };
    template <class T>
    struct IsNullable<std::shared_ptr<T>> : std::true_type
    {
    };
    template <class T, class D>
    struct IsNullable<std::unique_ptr<T, D>> : std::true_type
    {
    };

    template <class T>
    static bool IsDestroyed(const T* item)
    {
        if constexpr (std::is_base_of_v<Engine::Object, T>)
            return !item->IsAlive();
        else
            return false;
    }
};

} // namespace Zemu::Extensions
