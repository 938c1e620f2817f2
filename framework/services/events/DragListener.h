#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace Zemu::Events
{

/// Hands the begin-drag, drag and end-drag events on its UI rectangle to code callbacks.
class DragListener : public Engine::Behaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler
{
public:
    using Callback = std::function<void(Engine::PointerEventData&)>;

    static void Describe(Engine::TypeBuilder<DragListener>& type);

    /// The UI rectangle of its own object, looked up once; null on an object without one.
    Engine::RectTransform* RectTransform();

    Callback onBeginDrag;
    Callback onDrag;
    Callback onEndDrag;

    void OnBeginDrag(Engine::PointerEventData& pointer) override { Call(onBeginDrag, pointer); }
    void OnDrag(Engine::PointerEventData& pointer) override { Call(onDrag, pointer); }
    void OnEndDrag(Engine::PointerEventData& pointer) override { Call(onEndDrag, pointer); }

private:
    static void Call(const Callback& callback, Engine::PointerEventData& pointer);

    Engine::Ref<Engine::RectTransform> m_rt;
};

} // namespace Zemu::Events
