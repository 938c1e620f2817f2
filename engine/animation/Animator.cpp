#include "engine/animation/Animator.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>
#include <cstdint>

namespace Engine
{

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Base<Behaviour>().Field("layerWeights", &Animator::m_layerWeights);
}

int Animator::StringToHash(std::string_view name)
{
    std::uint32_t hash = 2166136261u;
    for (char c : name)
    {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::AddParameter(std::string name, AnimatorParameterType type)
{
    int hash = StringToHash(name);
    if (std::any_of(m_parameters.begin(), m_parameters.end(),
                    [&](const auto& p) { return p.nameHash == hash; }))
        return;
    m_parameters.push_back({std::move(name), hash, type});
}

AnimatorParameter* Animator::Find(int nameHash, AnimatorParameterType type)
{
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(nameHash, type));
}

const AnimatorParameter* Animator::Find(int nameHash, AnimatorParameterType type) const
{
    for (const AnimatorParameter& parameter : m_parameters)
        if (parameter.nameHash == nameHash)
        {
            if (parameter.type == type)
                return &parameter;
            Log::Warning("Animator: the parameter '" + parameter.name + "' is of another type.", this);
            return nullptr;
        }
    Log::Warning("Animator: there is no parameter of hash " + std::to_string(nameHash) + ".", this);
    return nullptr;
}

void Animator::SetFloat(int nameHash, float value)
{
    if (AnimatorParameter* parameter = Find(nameHash, AnimatorParameterType::Float))
        parameter->floatValue = value;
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

void Animator::SetLayerCount(int count)
{
    m_layerWeights.resize(static_cast<std::size_t>(std::max(count, 1)), 0);
}

float Animator::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? m_layerWeights[static_cast<std::size_t>(layer)] : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (layer >= 0 && layer < LayerCount())
        m_layerWeights[static_cast<std::size_t>(layer)] = weight;
}

} // namespace Engine
