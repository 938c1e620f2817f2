#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Engine
{
class RectTransform;
}

namespace Zemu::UI
{

/// Tells its listeners about its rectangle whenever its parent or its size changes.
class MonitoredRectTransform : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<MonitoredRectTransform>& type);

    Engine::RectTransform* RectTransform() const;
    /// Raises onChanged with its rectangle.
    void InvokeEvent();

    Engine::Event<Engine::RectTransform*> onChanged;

protected:
    void OnParentChanged() override { InvokeEvent(); }
    void OnRectTransformDimensionsChange() override { InvokeEvent(); }
};

} // namespace Zemu::UI
