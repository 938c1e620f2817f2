#pragma once

#include "engine/base/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine
{

namespace Detail
{
/// Logs the error and throws MissingObjectError for a dereferenced dead Ref.
[[noreturn]] void ThrowMissingObject(const std::type_info& type);
} // namespace Detail

/// Weak handle to an engine object: reads as null once the object is destroyed.
/// The one way to keep an object across frames.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_life(object ? static_cast<const Object*>(object)->Life() : nullptr), m_object(object)
    {
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_life(other.m_life), m_object(other.m_object)
    {
    }

    // Reading
    /// The object, or null when unset or destroyed.
    T* Get() const { return m_life && m_life->alive ? m_object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// The object; a destroyed or unset target logs an error and throws MissingObjectError.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    /// True when the handle names an object, alive or destroyed.
    bool IsSet() const { return m_life != nullptr; }
    /// True when this handle names object, whether or not it is still alive.
    bool Refers(const Object* object) const { return object && m_life == object->Life(); }
    void Reset() { *this = Ref(); }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return m_life == other.m_life;
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;

    T* Checked() const
    {
        if (T* object = Get())
            return object;
        Detail::ThrowMissingObject(typeid(T));
    }

    std::shared_ptr<Detail::ObjectLife> m_life;
    T* m_object = nullptr;
};

/// The Ref's target cast to U, or an empty Ref when it is not a U.
template <class U, class T>
Ref<U> RefCast(const Ref<T>& ref)
{
    return Ref<U>(dynamic_cast<U*>(ref.Get()));
}

} // namespace Engine
