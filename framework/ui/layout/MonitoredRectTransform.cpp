/*
 * Raises one event for parent and size changes alike; listeners receive null when the object's
 * transform is not a RectTransform.
 */
#include "framework/ui/layout/MonitoredRectTransform.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/ui/RectTransform.h"

namespace Zemu::UI
{

void MonitoredRectTransform::Describe(Engine::TypeBuilder<MonitoredRectTransform>& type)
{
    type.Base<Engine::Behaviour>();
}

Engine::RectTransform* MonitoredRectTransform::RectTransform() const
{
    return dynamic_cast<Engine::RectTransform*>(GetTransform());
}

void MonitoredRectTransform::InvokeEvent()
{
    onChanged.Invoke(RectTransform());
}

} // namespace Zemu::UI
