#include "engine/ui/PointerEvents.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/rendering/Camera.h"

namespace Engine
{

void PointerEvents::DispatchEvents()
{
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
        if (Camera* camera = Camera::Main())
            pointer.worldPosition = camera->ScreenToWorldPoint(screen);
        SceneObject* hit = HitObject(pointer);
        if (down)
        {
            m_pressed[button] = hit;
            pointer.pressed = hit;
            if (hit)
                Send(
                    *hit, [](Behaviour& b, const PointerEventData& p) { b.OnPointerDown(p); }, pointer);
        }
        if (up)
        {
            SceneObject* pressed = m_pressed[button].Get();
            pointer.pressed = pressed;
            m_pressed[button].Reset();
            if (pressed)
                Send(
                    *pressed, [](Behaviour& b, const PointerEventData& p) { b.OnPointerUp(p); }, pointer);
            if (pressed && pressed == hit && IsAlive(hit))
                Send(
                    *hit, [](Behaviour& b, const PointerEventData& p) { b.OnPointerClick(p); }, pointer);
        }
    }
}

SceneObject* PointerEvents::HitObject(const PointerEventData& pointer)
{
    if (!Camera::Main())
        return nullptr;
    Collider2D* collider = Physics2D::OverlapPoint({pointer.worldPosition.x, pointer.worldPosition.y});
    return collider ? collider->GetSceneObject() : nullptr;
}

void PointerEvents::Send(SceneObject& object, void (*call)(Behaviour&, const PointerEventData&),
                         const PointerEventData& pointer)
{
    for (Behaviour* behaviour : object.GetComponents<Behaviour>())
        if (IsAlive(behaviour) && behaviour->IsActiveAndEnabled())
            call(*behaviour, pointer);
}

} // namespace Engine
