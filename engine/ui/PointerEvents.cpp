/*
 * Turns mouse button changes, or direct calls, into down, up and click events on scene objects
 * found through their 2D colliders. Press stores the hit object and its click handler in the
 * button's slot of m_held, then sends the down event. Release empties that slot, sends the up
 * event to the pressed object and adds a click if the release point leads to the same handler.
 * Each button has its own slot, so overlapping presses do not mix.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/core/Transform.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"

namespace Engine
{
namespace
{

bool ValidButton(int button)
{
    return button >= 0 && button < PointerEvents::BUTTON_COUNT;
}

} // namespace

Collider2D* PointerEvents::FrontCollider(const Vector2& screenPoint)
{
    Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    const Transform& view = *camera->GetTransform();
    Collider2D* front = nullptr;
    int frontOrder = 0;
    float frontDepth = 0;
    for (Collider2D* collider : Physics2D::OverlapPointAll({world.x, world.y}))
    {
        Renderer* renderer = collider->GetComponentInParent<Renderer>();
        int order = renderer ? renderer->SortingOrder() : 0;
        // Depth is measured along the camera's forward axis, so a sideways offset does not make a
        // collider count as farther away.
        float depth = Vector3::Dot(collider->GetTransform()->Position() - view.Position(), view.Forward());
        // Order 5 at depth 9 beats order 0 at depth 2, while at equal orders depth 2 beats depth
        // 9. A full tie keeps the collider found earlier.
        if (front && (order < frontOrder || (order == frontOrder && depth >= frontDepth)))
            continue;
        front = collider;
        frontOrder = order;
        frontDepth = depth;
    }
    return front;
}

bool PointerEvents::Press(PointerEventData pointer)
{
    if (!ValidButton(pointer.button))
        return false;
    SceneObject* hit = HitObject(pointer.position);
    Held& held = m_held[static_cast<std::size_t>(pointer.button)];
    // Filled even on a miss, which replaces any older press with a null object, so the matching
    // release sends nothing.
    held = {hit, FindHandler<IPointerClickHandler>(hit), true};
    if (hit)
        Bubble(hit, &IPointerDownHandler::OnPointerDown, Complete(pointer, hit));
    return hit != nullptr;
}

void PointerEvents::Release(PointerEventData pointer)
{
    if (!ValidButton(pointer.button))
        return;
    // Copied and cleared before any handler runs, so a handler that presses this button again
    // keeps its new slot.
    Held held = m_held[static_cast<std::size_t>(pointer.button)];
    m_held[static_cast<std::size_t>(pointer.button)] = {};
    SceneObject* pressed = held.object.Get();
    if (!held.down || !pressed)
        return;
    pointer = Complete(pointer, pressed);
    Bubble(pressed, &IPointerUpHandler::OnPointerUp, pointer);
    SceneObject* clickHandler = held.clickHandler.Get();
    // Compares handlers, not colliders: pressing one child of a clickable object and releasing
    // over another still clicks. The lookup follows the up event, so scene changes made by its
    // handlers count.
    if (clickHandler && clickHandler == FindHandler<IPointerClickHandler>(HitObject(pointer.position)))
        Bubble(clickHandler, &IPointerClickHandler::OnPointerClick, pointer);
}

void PointerEvents::DispatchEvents()
{
    if (!m_readsInput)
        return;
    for (int button = 0; button < BUTTON_COUNT; ++button)
    {
        bool down = Input::GetMouseButtonDown(button);
        bool up = Input::GetMouseButtonUp(button);
        if (!down && !up)
            continue;
        PointerEventData pointer;
        Vector3 screen = Input::MousePosition();
        pointer.position = {screen.x, screen.y};
        pointer.button = button;
        // Both changes can arrive in one frame; the press goes first so that the release finds it
        // and a quick tap still clicks.
        if (down)
            Press(pointer);
        if (up)
            Release(pointer);
    }
}

PointerEventData PointerEvents::Complete(PointerEventData pointer, SceneObject* pressed) const
{
    if (Camera* camera = Camera::Main())
        pointer.worldPosition = camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0});
    pointer.pressed = pressed;
    return pointer;
}

SceneObject* PointerEvents::HitObject(const Vector2& screenPoint)
{
    Collider2D* collider = FrontCollider(screenPoint);
    return collider ? collider->GetSceneObject() : nullptr;
}

} // namespace Engine
