#pragma once

#include "engine/reflection/SerializeContext.h"

#include <vector>

namespace Engine
{

/// Carries references from written fields to read fields within one copy (cloning, copying assets):
/// each reference is stored as an index into a table of the objects written. Reading gives Resolve of
/// the object, which is the object itself unless a derived relay maps it elsewhere.
class ReferenceRelay : public SerializeContext, public DeserializeContext
{
public:
    nlohmann::json WriteReference(const Object* target) override;
    Object* ReadReference(const nlohmann::json& stored) override;

protected:
    /// The object a read reference to target gives.
    virtual Object* Resolve(const Object* target) { return const_cast<Object*>(target); }

private:
    std::vector<const Object*> m_targets;
};

} // namespace Engine
