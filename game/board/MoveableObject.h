#pragma once

#include "engine/core/Behaviour.h"

/// A loose body of a level: at start it moves under the current level's "Objects" and registers its body
/// with the game controller, so that its motion holds back turns.
class MoveableObject : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<MoveableObject>& type);

protected:
    void Start() override;
};
