/*
 * Describes a layer's data fields and turns its current state index into a name.
 */
#include "engine/animation/AnimatorLayer.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type)
{
    type.Field("name", &AnimatorLayer::name, {}, FieldAccess::Public)
        .Field("weight", &AnimatorLayer::weight, {}, FieldAccess::Public)
        .Field("states", &AnimatorLayer::states, {}, FieldAccess::Public)
        .Field("transitions", &AnimatorLayer::transitions, {}, FieldAccess::Public);
}

const std::string& AnimatorLayer::CurrentState() const
{
    // Static, so the returned reference outlives the call.
    static const std::string none;
    // With no states even the initial index 0 is out of range.
    bool inside = currentState >= 0 && currentState < static_cast<int>(states.size());
    return inside ? states[static_cast<std::size_t>(currentState)] : none;
}

} // namespace Engine
