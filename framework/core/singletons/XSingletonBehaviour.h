#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/reflection/TypeInfo.h"

#include <typeindex>

namespace Zemu
{

template <class T = void>
class XSingletonBehaviour;

/// The non-generic base of all singletons (written XSingletonBehaviour<>): registers itself with the
/// singleton registry at creation and unregisters at destruction. Start-up goes into SingletonInit.
template <>
class XSingletonBehaviour<void> : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XSingletonBehaviour<void>>& type);

    // Registration slots, in order
    /// The type under which the singleton is registered.
    virtual std::type_index Type() const = 0;
    /// Start-up priority within a registration batch; higher starts earlier.
    virtual int SingletonInitPriority() const { return 1; }
    /// Publishes this object as the instance of its type.
    virtual void AssignInstance() = 0;
    /// Called once, right after registration.
    virtual void SingletonInit() {}

protected:
    /// Registers with the registry; never overridden.
    void Awake() final;
    /// Unregisters from the registry; overrides call this.
    void OnDestroy() override;
};

/// Base of a singleton class T: one live instance, reachable as Instance.
template <class T>
class XSingletonBehaviour : public XSingletonBehaviour<void>
{
public:
    static void Describe(Engine::TypeBuilder<XSingletonBehaviour<T>>& type)
    {
        type.template Base<XSingletonBehaviour<>>();
    }

    /// The published instance; it keeps naming a destroyed instance, which then reads as null.
    static inline Engine::Ref<T> Instance;
    /// True while Instance is a live object.
    static bool HasInstance() { return static_cast<bool>(Instance); }

    std::type_index Type() const override { return typeid(T); }
    void AssignInstance() override { Instance = Engine::Ref<T>(dynamic_cast<T*>(this)); }
};

} // namespace Zemu
