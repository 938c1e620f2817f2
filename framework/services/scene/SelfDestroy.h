#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/ListenerList.h"

namespace Zemu
{

/// Destroys its scene object once its lifetime of game time has passed, counting from creation.
class SelfDestroy : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<SelfDestroy>& type);

    /// Seconds; 5 by default.
    float LifeTime() const { return m_lifeTime; }
    /// Takes max(seconds, 0) and restarts the countdown with it.
    void SetLifeTime(float seconds);
    /// Seconds until the object is destroyed.
    float TimeLeft() const { return m_timeLeft; }
    /// Restarts the countdown at the lifetime.
    void ResetTimer() { m_timeLeft = m_lifeTime; }

    /// Raised when the component is destroyed, by its countdown or any other cause; set in the scene.
    Engine::ListenerList<> whenDestroyed;

    void OnAfterLoad() override;

protected:
    void Awake() override { ResetTimer(); }
    void Update() override;
    void OnDestroy() override { whenDestroyed.Invoke(); }

private:
    float m_lifeTime = 5;
    float m_timeLeft = 5;
};

} // namespace Zemu
