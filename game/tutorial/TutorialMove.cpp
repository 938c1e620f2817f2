/*
 * Registers both TutorialMove members with the engine's reflection, under their own names and with
 * public access.
 */
#include "game/tutorial/TutorialMove.h"

#include "engine/reflection/FieldCodec.h"

void TutorialMove::Describe(Engine::TypeBuilder<TutorialMove>& type)
{
    type.Field("text", &TutorialMove::text, {}, Engine::FieldAccess::Public)
        .Field("step", &TutorialMove::step, {}, Engine::FieldAccess::Public);
}
