#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class Magnet;

/// Added to a body while a magnet holds it (one per holding magnet): the body floats until the last one
/// lets go. The newest effector on a body has priority for a quarter of a second.
class MagnetEffector : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<MagnetEffector>& type);

    /// Clears Priority after 0.25 s of game time.
    Engine::Routine ResetPriorityRoutine();

    /// The holding magnet.
    Engine::Ref<Magnet> Parent;
    bool Priority = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Rigidbody2D> m_rb;
};
