#pragma once

namespace Engine
{

/// A subsystem the runtime drives at fixed points of every frame (input, physics, layout, drawing).
class EngineSystem
{
public:
    virtual ~EngineSystem() = default;
    /// Start of the frame, before any callback.
    virtual void PollInput() {}
    /// After every subsystem polled its input: hand input on to the objects it concerns.
    virtual void DispatchEvents() {}
    /// One physics step after the physics-step callbacks and routines.
    virtual void PhysicsStep(float deltaTime) { (void)deltaTime; }
    /// After the late-frame callbacks.
    virtual void RebuildLayout() {}
    virtual void Render() {}
};

} // namespace Engine
