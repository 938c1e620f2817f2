#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ExecuteEvents.h"

#include <array>

namespace Engine
{

class Collider2D;

/// Hands mouse and touch presses to the scene objects whose 2D colliders lie under the pointer, as seen by
/// the main camera. Of several colliders under it the front-most takes the pointer: the one with the
/// highest sorting order of the renderer at or above it, then the one nearest to the camera. Each event
/// goes to the nearest object at or above that collider whose active, enabled behaviours handle it
/// (IPointerDownHandler, IPointerUpHandler, IPointerClickHandler): a press to the nearest down handler,
/// the release to the nearest up handler above the pressed collider, and a click to the nearest click
/// handler when it is the same for the collider pressed and the one released over.
/// A runtime gets it with Runtime::Current().System<PointerEvents>(); each frame it reads the mouse (a
/// touch counts as the left button) unless a UI event system hands presses on through Press and Release.
class PointerEvents : public EngineSystem
{
public:
    static constexpr int BUTTON_COUNT = 3;

    // Finding what is under a pointer
    /// The front-most 2D collider under a screen point through the main camera; null without one (or
    /// without a main camera).
    static Collider2D* FrontCollider(const Vector2& screenPoint);
    /// The nearest object at or above object with an active, enabled behaviour implementing Handler.
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* object);
    /// Calls call(pointer) on every active, enabled Handler of the nearest handler object at or above
    /// object; returns that object, or null when none handles it.
    template <class Handler>
    static SceneObject* Bubble(SceneObject* object, void (Handler::*call)(const PointerEventData&),
                               const PointerEventData& pointer);

    // Handing on presses
    /// Presses pointer.button at pointer.position (its world position and pressed object are filled in);
    /// returns whether a collider was under the pointer. Buttons outside 0..2 are ignored.
    bool Press(PointerEventData pointer);
    /// Releases pointer.button at pointer.position after a Press; a release without one is ignored.
    void Release(PointerEventData pointer);
    /// Off: DispatchEvents leaves the devices alone and presses come only through Press and Release.
    void SetReadsInput(bool reads) { m_readsInput = reads; }

    void DispatchEvents() override;

private:
    /// What a held button pressed: the object of the collider, and its nearest click handler.
    struct Held
    {
        Ref<SceneObject> object;
        Ref<SceneObject> clickHandler;
        bool down = false;
    };

    /// pointer with its world position and pressed object for button filled in.
    PointerEventData Complete(PointerEventData pointer, SceneObject* pressed) const;
    /// The object of the front collider under the pointer, or null.
    static SceneObject* HitObject(const Vector2& screenPoint);

    std::array<Held, BUTTON_COUNT> m_held;
    bool m_readsInput = true;
};

template <class Handler>
SceneObject* PointerEvents::FindHandler(SceneObject* object)
{
    return ExecuteEvents::GetEventHandler<Handler>(object);
}

template <class Handler>
SceneObject* PointerEvents::Bubble(SceneObject* object, void (Handler::*call)(const PointerEventData&),
                                   const PointerEventData& pointer)
{
    return ExecuteEvents::ExecuteHierarchy(object, call, pointer);
}

} // namespace Engine
