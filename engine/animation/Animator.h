#pragma once

#include "engine/animation/AnimatorLayer.h"
#include "engine/base/EnumInfo.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

/// The kind of an animation-controller parameter (stored as its number).
enum class AnimatorParameterType
{
    Float = 0,
    Int = 1,
    Bool = 2,
    Trigger = 3,
};

/// One parameter of an animation controller; scene data declares the name, the kind and the start value.
struct AnimatorParameter
{
    static void Describe(TypeBuilder<AnimatorParameter>& type);

    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0;
    int intValue = 0;
    bool boolValue = false;
    /// The rate of change of a damped float.
    float dampVelocity = 0;
};

/// An animation controller: parameters and triggers addressed by name or by the name's hash, and a state
/// machine of weighted layers whose transitions the parameters drive. After each frame's updates every
/// layer takes the first of its transitions that fires from its current state and consumes the triggers
/// that transition tested. Parameters and layers come from scene data. Playing clips belongs to the
/// renderer's animation work; this holds the state it reads.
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
    /// Moves the float toward value by a critically damped step of deltaTime seconds that reaches it in
    /// about dampTime seconds.
    void SetFloat(int nameHash, float value, float dampTime, float deltaTime);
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
    /// The parameter of that hash of any kind, or null (quietly).
    const AnimatorParameter* FindParameter(int nameHash) const;

    // Layers
    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    /// Adds a layer after the others, in its first state.
    void AddLayer(AnimatorLayer layer);
    /// The position of the layer named name; -1 for none.
    int GetLayerIndex(std::string_view name) const;
    /// 0 for a layer out of range.
    float GetLayerWeight(int layer) const;
    /// Ignored for a layer out of range.
    void SetLayerWeight(int layer, float weight);

    // States
    /// The state the layer is in; empty for a layer out of range or without states.
    const std::string& CurrentStateName(int layer) const;
    /// Takes the transitions that fire now, one per layer.
    void Evaluate();

protected:
    void LateUpdate() override { Evaluate(); }
    void OnAfterLoad() override;

private:
    AnimatorParameter* Find(int nameHash, AnimatorParameterType type);
    const AnimatorParameter* Find(int nameHash, AnimatorParameterType type) const;

    std::vector<AnimatorParameter> m_parameters;
    AnimatorParameter* FindParameter(int nameHash);
    void Take(AnimatorLayer& layer, const AnimatorTransition& transition);

    std::vector<AnimatorLayer> m_layers = {AnimatorLayer("Base Layer")};
};

} // namespace Engine

ENGINE_ENUM(Engine::AnimatorParameterType, Float, Int, Bool, Trigger)
