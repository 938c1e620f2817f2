/*
 * Keeps named parameters and a list of state layers, and moves each layer between states when its
 * transitions fire. Callers address parameters by name hash: setters and getters go through Find,
 * which checks the type as well and warns on a mismatch. Evaluate asks each layer's transitions
 * whether they fire, and Take switches the state and clears the triggers that were used.
 * Parameters read from a file need OnAfterLoad before a lookup by hash can find them.
 */
#include "engine/animation/Animator.h"

#include "engine/diagnostics/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine
{

void AnimatorParameter::Describe(TypeBuilder<AnimatorParameter>& type)
{
    type.Field("name", &AnimatorParameter::name, {}, FieldAccess::Public)
        .Field("type", &AnimatorParameter::type, {}, FieldAccess::Public)
        .Field("floatValue", &AnimatorParameter::floatValue, {}, FieldAccess::Public)
        .Field("intValue", &AnimatorParameter::intValue, {}, FieldAccess::Public)
        .Field("boolValue", &AnimatorParameter::boolValue, {}, FieldAccess::Public);
}

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Base<Behaviour>().Field("parameters", &Animator::m_parameters).Field("layers", &Animator::m_layers);
}

// The hash is not among the described fields, so it is worked out again from each loaded name.
void Animator::OnAfterLoad()
{
    for (AnimatorParameter& parameter : m_parameters)
        parameter.nameHash = StringToHash(parameter.name);
}

// FNV-1a over the bytes of the name, so it is case-sensitive. The unsigned arithmetic wraps at 32
// bits, and the result may be negative as an int.
int Animator::StringToHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name)
    {
        // Without the cast, a byte above 127 could be sign-extended and flip the upper 24 bits
        // too.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// A name whose hash is already present is ignored, even when the type differs, so the first
// declaration stands.
void Animator::AddParameter(std::string name, AnimatorParameterType type)
{
    int hash = StringToHash(name);
    if (std::any_of(m_parameters.begin(), m_parameters.end(),
                    [&](const auto& p) { return p.nameHash == hash; }))
        return;
    m_parameters.push_back({std::move(name), hash, type});
}

AnimatorParameter* Animator::FindParameter(int nameHash)
{
    return const_cast<AnimatorParameter*>(std::as_const(*this).FindParameter(nameHash));
}

// The pointer leads into m_parameters, so adding a parameter may invalidate it; null when no hash
// matches.
const AnimatorParameter* Animator::FindParameter(int nameHash) const
{
    auto found = std::find_if(m_parameters.begin(), m_parameters.end(),
                              [&](const AnimatorParameter& p) { return p.nameHash == nameHash; });
    return found == m_parameters.end() ? nullptr : &*found;
}

AnimatorParameter* Animator::Find(int nameHash, AnimatorParameterType type)
{
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(nameHash, type));
}

const AnimatorParameter* Animator::Find(int nameHash, AnimatorParameterType type) const
{
    const AnimatorParameter* parameter = FindParameter(nameHash);
    if (!parameter)
    {
        Log::Warning("Animator: there is no parameter of hash " + std::to_string(nameHash) + ".", this);
        return nullptr;
    }
    if (parameter->type == type)
        return parameter;
    Log::Warning("Animator: the parameter '" + parameter->name + "' is of another type.", this);
    return nullptr;
}

void Animator::SetFloat(int nameHash, float value)
{
    if (AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Float))
        parameter->floatValue = value;
}

// Each call goes part of the way to value and leaves its speed in the parameter's dampVelocity for
// the next call, so it has to be called repeatedly to arrive. The infinite limit means no cap on
// speed.
void Animator::SetFloat(int nameHash, float value, float dampTime, float deltaTime)
{
    if (AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Float))
        parameter->floatValue =
            Mathf::SmoothDamp(parameter->floatValue, value, parameter->dampVelocity, dampTime,
                              std::numeric_limits<float>::infinity(), deltaTime);
}

float Animator::GetFloat(int nameHash) const
{
    const AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Float);
    return parameter ? parameter->floatValue : 0;
}

void Animator::SetInteger(int nameHash, int value)
{
    if (AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Int))
        parameter->intValue = value;
}

int Animator::GetInteger(int nameHash) const
{
    const AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Int);
    return parameter ? parameter->intValue : 0;
}

void Animator::SetBool(int nameHash, bool value)
{
    if (AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Bool))
        parameter->boolValue = value;
}

bool Animator::GetBool(int nameHash) const
{
    const AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Bool);
    return parameter && parameter->boolValue;
}

// Stays set until a transition that names it is taken or ResetTrigger is called. It shares
// boolValue with Bool parameters, but the type check in Find keeps SetBool away from it.
void Animator::SetTrigger(int nameHash)
{
    if (AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Trigger))
        parameter->boolValue = true;
}

void Animator::ResetTrigger(int nameHash)
{
    if (AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Trigger))
        parameter->boolValue = false;
}

bool Animator::IsTriggerSet(int nameHash) const
{
    const AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Trigger);
    return parameter && parameter->boolValue;
}

void Animator::AddLayer(AnimatorLayer layer)
{
    // Whatever the caller passed, a layer starts in its first state.
    layer.currentState = 0;
    m_layers.push_back(std::move(layer));
}

int Animator::GetLayerIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < m_layers.size(); ++i)
        if (m_layers[i].name == name)
            return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? m_layers[static_cast<std::size_t>(layer)].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer >= 0 && layer < LayerCount())
        m_layers[static_cast<std::size_t>(layer)].weight = weight;
}

const std::string& Animator::CurrentStateName(int layer) const
{
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return layer >= 0 && layer < LayerCount() ? m_layers[static_cast<std::size_t>(layer)].CurrentState()
                                              : none;
}

// At most one transition per layer is taken per call, the first in list order that fires. Layers
// run in order, so a trigger cleared by layer 0 is already unset when layer 1 is checked.
void Animator::Evaluate()
{
    for (AnimatorLayer& layer : m_layers)
        for (const AnimatorTransition& transition : layer.transitions)
            if (transition.Fires(*this, layer.CurrentState()))
            {
                Take(layer, transition);
                break;
            }
}

void Animator::Take(AnimatorLayer& layer, const AnimatorTransition& transition)
{
    // An unknown target leaves both the state and the triggers as they were.
    auto target = std::find(layer.states.begin(), layer.states.end(), transition.to);
    if (target == layer.states.end())
    {
        Log::Warning("Animator: the layer '" + layer.name + "' has no state '" + transition.to + "'.", this);
        return;
    }
    // With states Idle, Run, Jump and a transition to Run, this gives 1.
    layer.currentState = static_cast<int>(target - layer.states.begin());
    for (const AnimatorCondition& condition : transition.conditions)
    {
        // FindParameter, unlike Find, gives no warning, since conditions may name parameters of
        // other types.
        AnimatorParameter* parameter = FindParameter(StringToHash(condition.parameter));
        if (parameter && parameter->type == AnimatorParameterType::Trigger)
            parameter->boolValue = false;
    }
}

} // namespace Engine
