/*
 * Decides whether a transition may be taken from a given state.
 */
#include "engine/animation/AnimatorTransition.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Engine
{

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type)
{
    type.Field("from", &AnimatorTransition::from, {}, FieldAccess::Public)
        .Field("to", &AnimatorTransition::to, {}, FieldAccess::Public)
        .Field("conditions", &AnimatorTransition::conditions, {}, FieldAccess::Public);
}

bool AnimatorTransition::Fires(const Animator& animator, const std::string& stateName) const
{
    if (!from.empty() && from != stateName)
        return false;
    // Keeps an any-state transition from firing again once its target is the current state.
    if (to == stateName)
        return false;
    // With no conditions all_of is true, so the transition fires as soon as its state matches.
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const AnimatorCondition& condition) { return condition.Holds(animator); });
}

} // namespace Engine
