/*
 * Turns the engine's pointer enter and exit callbacks into two listener lists, which are
 * registered as public fields for reflection.
 */
#include "framework/services/events/HoverBehaviour.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Events
{

void HoverBehaviour::Describe(Engine::TypeBuilder<HoverBehaviour>& type)
{
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Base<Engine::Behaviour>()
        .Field("onPointerEnter", &HoverBehaviour::onPointerEnter, {}, open)
        .Field("onPointerExit", &HoverBehaviour::onPointerExit, {}, open);
}

void HoverBehaviour::OnPointerEnter(const Engine::PointerEventData&)
{
    // Listeners take no arguments, so the pointer data goes no further.
    onPointerEnter.Invoke();
}

void HoverBehaviour::OnPointerExit(const Engine::PointerEventData&)
{
    onPointerExit.Invoke();
}

} // namespace Zemu::Events
