#pragma once

#include <string>

namespace Engine
{
class Animator;
}

namespace Zemu::Extensions
{

/// Whether an animation controller has a parameter.
struct AnimatorExtensions
{
    /// False for a missing animator or an empty name.
    static bool HasParameter(const Engine::Animator* animator, const std::string& parameterName);
    static bool HasParameter(const Engine::Animator* animator, int parameterHash);
    /// parameterHash becomes the name's hash (0 for an empty name).
    static bool HasParameter(const Engine::Animator* animator, const std::string& parameterName,
                             int& parameterHash);
};

} // namespace Zemu::Extensions
