/*
 * Registers the animator by asking for its TypeInfo, whose result is not needed.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"

namespace Engine
{

void RegisterAnimationTypes()
{
    TypeInfo::Of<Animator>();
}

} // namespace Engine
