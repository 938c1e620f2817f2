/*
 * Builds and compares type-erased values, each a shared pointer paired with its type's operations.
 */
#include "engine/reflection/BoxedValue.h"

namespace Engine
{

BoxedValue BoxedValue::Copy(const ValueOps& ops, const void* value)
{
    BoxedValue boxed;
    boxed.m_ops = &ops;
    boxed.m_value = value ? ops.Clone(value) : nullptr;
    return boxed;
}

BoxedValue BoxedValue::Adopt(const ValueOps& ops, std::shared_ptr<const void> value)
{
    BoxedValue boxed;
    boxed.m_ops = &ops;
    boxed.m_value = std::move(value);
    return boxed;
}

bool BoxedValue::operator==(const BoxedValue& other) const
{
    if (IsNothing() || other.IsNothing())
        return IsNothing() == other.IsNothing();
    // Both sides hold a value here, and the types must match before Equals reads the two untyped
    // addresses.
    return Type() == other.Type() && m_ops->Equals(m_value.get(), other.m_value.get());
}

} // namespace Engine
