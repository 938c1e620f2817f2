#pragma once

#include "framework/services/databinding/BindingCollection.h"

namespace Zemu::DataBinding
{

/// A BindingCollection of every field and property of an object that the flags select, with a list entry
/// for each list member and, when asked, a nested collection for each described object a member holds,
/// down to DEPTH_LIMIT levels.
class ClassAutoBinder : public BindingCollection
{
public:
    /// Nesting stops at this depth.
    static constexpr int DEPTH_LIMIT = 5;

    explicit ClassAutoBinder(Engine::Instance obj,
                             Engine::MemberFlags flags = Engine::MemberFlags::Public |
                                                         Engine::MemberFlags::Instance,
                             bool autoBindNestedObjects = true);

    Engine::Instance BoundObject() const { return m_boundObject; }

protected:
    ClassAutoBinder(Engine::Instance obj, Engine::MemberFlags flags, int depth);

private:
    void Build(Engine::MemberFlags flags, int depth);
    /// Nests a binder for the described object that member holds, when depth allows and there is one.
    void NestHeldObject(const Engine::MemberInfo& member, Engine::MemberFlags flags, int depth);

    Engine::Instance m_boundObject;
};

} // namespace Zemu::DataBinding
