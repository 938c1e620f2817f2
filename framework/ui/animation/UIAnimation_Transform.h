#pragma once

#include "framework/ui/animation/TransformPropertyTypes.h"
#include "framework/ui/animation/UIAnimation_Base.h"

#include "framework/core/extensions/Axis.h"

#include "engine/core/Transform.h"

namespace Zemu::UI::Animation
{

/// A step driving a scene transform: its object's active flag, one axis of its world or local position,
/// rotation (Euler degrees in (-180, 180]) or local scale, or its sibling index.
class UIAnimation_Transform : public UIAnimation_Base<Engine::Transform, TransformPropertyTypes>
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimation_Transform>& type);

    std::string GetLinkedMemberName() const override;
    Engine::DynamicValue GetTargetValueFromWrapper() const override;
    void SetStartValue() override;
    /// The sibling index is written clamped to 0..the parent's child count.
    void ApplyTValue() override;

    /// The axis of the vector members.
    Axis axis = Axis::X;

private:
    /// Reads the member, or nothing for a type it does not handle.
    Engine::DynamicValue Read(const Engine::Transform& transform) const;
    /// Writes value into the member; false for a type it does not handle.
    bool Write(Engine::Transform& transform, const Engine::DynamicValue& value) const;
};

} // namespace Zemu::UI::Animation
