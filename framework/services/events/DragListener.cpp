/*
 * Registers the cached rectangle as a field, finds it on request and guards the calls to the drag
 * callbacks.
 */
#include "framework/services/events/DragListener.h"

#include "framework/core/extensions/ComponentExtensions.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Events
{

void DragListener::Describe(Engine::TypeBuilder<DragListener>& type)
{
    type.Base<Engine::Behaviour>().Field("_rt", &DragListener::m_rt);
}

Engine::RectTransform* DragListener::RectTransform()
{
    return Extensions::ComponentExtensions::AssignComponentField(*this, m_rt);
}

void DragListener::Call(const Callback& callback, Engine::PointerEventData& pointer)
{
    // Callbacks are optional, and calling an empty std::function would throw.
    if (callback)
        callback(pointer);
}

} // namespace Zemu::Events
