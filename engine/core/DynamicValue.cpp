/*
 * Names, compares and unwraps values whose kind is known only at run time. Kind is the index of
 * the variant's active alternative, so ValueKind and Storage must list the kinds in the same
 * order: a float sits at index 3, which is ValueKind::Float.
 */
#include "engine/core/DynamicValue.h"

#include "engine/base/TypeName.h"

namespace Engine
{

std::string DynamicValue::KindName() const
{
    switch (Kind())
    {
    case ValueKind::Nothing:
        return "null";
    case ValueKind::Bool:
        return TypeName::Of<bool>();
    case ValueKind::Int:
        return TypeName::Of<int>();
    case ValueKind::Float:
        return TypeName::Of<float>();
    case ValueKind::Text:
        return TypeName::Of<std::string>();
    case ValueKind::Vector2:
        return TypeName::Of<Vector2>();
    case ValueKind::Vector3:
        return TypeName::Of<Vector3>();
    case ValueKind::Vector2Int:
        return TypeName::Of<Vector2Int>();
    case ValueKind::Vector3Int:
        return TypeName::Of<Vector3Int>();
    case ValueKind::Quaternion:
        return TypeName::Of<Quaternion>();
    case ValueKind::Color:
        return TypeName::Of<Color>();
    case ValueKind::Color32:
        return TypeName::Of<Color32>();
    case ValueKind::ObjectReference:
    {
        // The kind was just matched, so TryGet can't return null here. A live reference prints its
        // concrete class, an empty one plain "Object".
        const Ref<Object>& ref = *TryGet<Ref<Object>>();
        return ref ? TypeName::Of(typeid(*ref.Get())) : TypeName::Of<Object>();
    }
    case ValueKind::EnumValue:
        return TypeName::Of(TryGet<EnumBox>()->type);
    }
    // Reached only when the variant lost its value to an exception during assignment.
    return {};
}

bool DynamicValue::CountsAsNothing() const
{
    if (IsNothing())
        return true;
    const Ref<Object>* ref = TryGet<Ref<Object>>();
    return ref && !*ref;
}

bool DynamicValue::SameKind(const DynamicValue& other) const
{
    if (Kind() != other.Kind())
        return false;
    const EnumBox* mine = TryGet<EnumBox>();
    // Kinds are equal by now, so when mine is an enum box the other side has one too.
    return !mine || mine->type == other.TryGet<EnumBox>()->type;
}

Object* DynamicValue::ObjectValue() const
{
    const Ref<Object>* ref = TryGet<Ref<Object>>();
    return ref ? ref->Get() : nullptr;
}

bool DynamicValue::operator==(const DynamicValue& other) const
{
    // The variant compares the alternative before the value, so int 1 and float 1 are unequal.
    return m_value == other.m_value;
}

} // namespace Engine
