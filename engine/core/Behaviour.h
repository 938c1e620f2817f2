#pragma once

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <type_traits>

namespace Engine
{

class Collider;
class Collider2D;
class Collision;
class Collision2D;

/// A component with an enabled flag that the engine calls back: at creation, enabling, start,
/// every physics step, every frame, after every frame, disabling, destruction, pause and quit. An exception
/// escaping a callback is logged with the component's prefix and the next callback goes on (CallbackGuard).
class Behaviour : public Component
{
public:
    Behaviour() = default;
    ~Behaviour() override;

    /// Bits of TypeInfo::EmptyCallbacks: the class keeps this class's empty FixedUpdate, Update, LateUpdate.
    static constexpr unsigned EmptyFixedUpdate = 1u;
    static constexpr unsigned EmptyUpdate = 2u;
    static constexpr unsigned EmptyLateUpdate = 4u;

    static void Describe(TypeBuilder<Behaviour>& type);

    // Enabled state
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Running routines
    /// Starts routine on this behaviour; its first step runs inside this call.
    /// Refused with a warning (empty handle) when the scene object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops that routine when it runs on this behaviour; an empty or finished handle does nothing.
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    // Engine callbacks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

public:
    // Stored-field hooks (called by loading, saving and cloning)
    /// Before the stored fields are written.
    virtual void OnBeforeSave() {}
    /// After the stored fields were read.
    virtual void OnAfterLoad() {}

    // Physics callbacks (after each physics step, to every behaviour on the objects involved)
    /// Two solid colliders began to touch.
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    /// Two solid colliders still touch (once per physics step).
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    /// Two solid colliders stopped touching.
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    /// A trigger and another collider began to overlap; other is the other side's collider.
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    /// Two solid 3D colliders began to overlap.
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    /// Two solid 3D colliders still overlap (once per physics step).
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    /// Two solid 3D colliders stopped overlapping.
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
    /// A 3D trigger and another 3D collider began to overlap; other is the other side's collider.
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }

    // Hierarchy callbacks (to created behaviours of active objects)
    /// The parent of this object, or of an object above it, changed.
    virtual void OnParentChanged() {}
    /// A child of this object was added, removed (or destroyed) or moved among its siblings.
    virtual void OnChildrenChanged() {}

    // UI callbacks
    /// The rectangle of this object's rect transform changed (its size, or its place against the pivot).
    virtual void OnRectTransformDimensionsChange() {}
    /// A canvas group on this object or above it changed a setting, or was switched on or off.
    virtual void OnCanvasGroupChanged() {}

private:
    friend class Lifecycle;
    friend class Runtime;
    friend class InstantiationAccess;

    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableNotified = false;
    long long m_sequence = 0;
};

namespace Detail
{

/// Sees T's per-frame callbacks as a derived class does: one T names privately, or overloads, counts as its
/// own.
template <class T>
struct CallbackProbe : T
{
    static constexpr unsigned Empty()
    {
        using Kept = void (Behaviour::*)();
        unsigned empty = 0;
        if constexpr (requires { &CallbackProbe::FixedUpdate; })
            if (std::is_same_v<decltype(&CallbackProbe::FixedUpdate), Kept>)
                empty |= Behaviour::EmptyFixedUpdate;
        if constexpr (requires { &CallbackProbe::Update; })
            if (std::is_same_v<decltype(&CallbackProbe::Update), Kept>)
                empty |= Behaviour::EmptyUpdate;
        if constexpr (requires { &CallbackProbe::LateUpdate; })
            if (std::is_same_v<decltype(&CallbackProbe::LateUpdate), Kept>)
                empty |= Behaviour::EmptyLateUpdate;
        return empty;
    }
};

} // namespace Detail

/// The per-frame callbacks T leaves empty (TypeInfo finds it by argument-dependent look-up); none for a
/// final class, which cannot be probed.
template <class T>
requires std::is_base_of_v<Behaviour, T>
unsigned EmptyCallbacksOf(T*)
{
    if constexpr (std::is_final_v<T>)
        return 0;
    else
        return Detail::CallbackProbe<T>::Empty();
}

} // namespace Engine
