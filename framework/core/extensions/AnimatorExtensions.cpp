/*
 * Tells whether an animator has a parameter, given its name or hash. The name overloads hash the
 * name and end in the hash overload, which searches the parameter list.
 */
#include "framework/core/extensions/AnimatorExtensions.h"

#include "engine/animation/Animator.h"

#include <algorithm>

namespace Zemu::Extensions
{

bool AnimatorExtensions::HasParameter(const Engine::Animator* animator, const std::string& parameterName)
{
    int hash = 0;
    return HasParameter(animator, parameterName, hash);
}

bool AnimatorExtensions::HasParameter(const Engine::Animator* animator, int parameterHash)
{
    // Must come before the parameters are read through the pointer.
    if (!Engine::IsAlive(animator))
        return false;
    const auto& parameters = animator->Parameters();
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const Engine::AnimatorParameter& parameter)
                       { return parameter.nameHash == parameterHash; });
}

bool AnimatorExtensions::HasParameter(const Engine::Animator* animator, const std::string& parameterName,
                                      int& parameterHash)
{
    // The hash is set on this path too, so callers never read a stale value.
    if (parameterName.empty())
    {
        parameterHash = 0;
        return false;
    }
    // Stored before the search, so the caller gets the hash even when the result is false.
    parameterHash = Engine::Animator::StringToHash(parameterName);
    return HasParameter(animator, parameterHash);
}

} // namespace Zemu::Extensions
