#pragma once

#include "engine/animation/AnimatorCondition.h"

#include <string>
#include <vector>

namespace Engine
{

/// A move of a layer from one state (any state when from is empty) to another, taken when all its
/// conditions hold; the triggers it tested are consumed.
struct AnimatorTransition
{
    static void Describe(TypeBuilder<AnimatorTransition>& type);

    /// Leaves stateName (any state for an empty from) when every condition holds.
    bool Fires(const Animator& animator, const std::string& stateName) const;

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
};

} // namespace Engine
