#pragma once

#include "engine/animation/AnimatorTransition.h"

#include <string>
#include <vector>

namespace Engine
{

/// One layer of an animator's state machine: named states (the first is entered at start), the transitions
/// between them and the layer's blend weight.
struct AnimatorLayer
{
    AnimatorLayer() = default;
    explicit AnimatorLayer(std::string layerName) : name(std::move(layerName)) {}

    static void Describe(TypeBuilder<AnimatorLayer>& type);

    /// The state the layer is in; empty for a layer without states.
    const std::string& CurrentState() const;

    std::string name;
    float weight = 1;
    std::vector<std::string> states;
    std::vector<AnimatorTransition> transitions;
    /// Position in states of the current state.
    int currentState = 0;
};

} // namespace Engine
