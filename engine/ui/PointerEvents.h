#pragma once

#include "engine/base/Ref.h"
#include "engine/core/EngineSystem.h"

#include <array>

namespace Engine
{

class Behaviour;
class SceneObject;
struct PointerEventData;

/// Hands mouse and touch presses to the scene object whose 2D collider lies under the pointer, as seen by
/// the main camera: OnPointerDown, OnPointerUp and, when released over the same object, OnPointerClick
/// on its enabled behaviours. A runtime gets it with Runtime::Current().System<PointerEvents>().
class PointerEvents : public EngineSystem
{
public:
    static constexpr int BUTTON_COUNT = 3;

    void DispatchEvents() override;

private:
    /// The object under the pointer, or null.
    static SceneObject* HitObject(const PointerEventData& pointer);
    static void Send(SceneObject& object, void (*call)(Behaviour&, const PointerEventData&),
                     const PointerEventData& pointer);

    std::array<Ref<SceneObject>, BUTTON_COUNT> m_pressed;
};

} // namespace Engine
