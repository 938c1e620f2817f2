#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The kind of an animation-controller parameter.
enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    Trigger,
};

/// One parameter of an animation controller.
struct AnimatorParameter
{
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
};

/// An animation controller's parameters and triggers, addressed by name or by the name's hash, and its
/// layer weights. Playing clips belongs to the renderer's animation work; this holds the state it reads.
class Animator : public Behaviour
{
public:
    static void Describe(TypeBuilder<Animator>& type);

    /// The hash by which parameters and states are addressed.
    static int StringToHash(std::string_view name);

    // Parameters
    void AddParameter(std::string name, AnimatorParameterType type);
    const std::vector<AnimatorParameter>& Parameters() const { return m_parameters; }
    void SetFloat(int nameHash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int nameHash) const;
    void SetInteger(int nameHash, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int nameHash) const;
    void SetBool(int nameHash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int nameHash) const;
    void SetTrigger(int nameHash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int nameHash);
    /// True while the trigger is set and not yet consumed.
    bool IsTriggerSet(int nameHash) const;

    // Layers
    int LayerCount() const { return static_cast<int>(m_layerWeights.size()); }
    void SetLayerCount(int count);
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

private:
    AnimatorParameter* Find(int nameHash, AnimatorParameterType type);
    const AnimatorParameter* Find(int nameHash, AnimatorParameterType type) const;

    std::vector<AnimatorParameter> m_parameters;
    std::vector<float> m_layerWeights = {1};
};

} // namespace Engine
