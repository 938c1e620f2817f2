#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/PointerEventData.h"

namespace Zemu::Events
{

/// Raises its listener lists when the pointer comes over its object and when it leaves.
class HoverBehaviour : public Engine::Behaviour,
                       public Engine::IPointerEnterHandler,
                       public Engine::IPointerExitHandler
{
public:
    static void Describe(Engine::TypeBuilder<HoverBehaviour>& type);

    Engine::ListenerList<> onPointerEnter;
    Engine::ListenerList<> onPointerExit;

    /// Raises onPointerEnter; public so that code may call it too.
    void OnPointerEnter(const Engine::PointerEventData& pointer) override;
    /// Raises onPointerExit; public so that code may call it too.
    void OnPointerExit(const Engine::PointerEventData& pointer) override;
};

} // namespace Zemu::Events
