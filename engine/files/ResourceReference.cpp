/*
 * Converts between live packed resources and JSON objects that name them by path and kind.
 * Resources supplies the path when writing and the object when reading, so no resource content is
 * stored here.
 */
#include "engine/files/ResourceReference.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"
#include "engine/reflection/TypeInfo.h"

#include <nlohmann/json.hpp>

namespace Engine
{

std::optional<nlohmann::json> ResourceReference::Write(const Object* target)
{
    std::optional<std::string> path = Resources::PathOf(target);
    if (!IsAlive(target) || !path)
        return std::nullopt;
    // Stores the dynamic class, which Read needs to ask Resources for the right kind; typeid on
    // the target relies on the check above.
    return nlohmann::json{{"resource", *path}, {"kind", TypeName::QualifiedOf(typeid(*target))}};
}

bool ResourceReference::Is(const nlohmann::json& stored)
{
    if (!stored.is_object())
        return false;
    auto resource = stored.find("resource");
    auto kind = stored.find("kind");
    return resource != stored.end() && kind != stored.end() && resource->is_string() && kind->is_string();
}

Object* ResourceReference::Read(const nlohmann::json& stored, const std::string& reader)
{
    // Anything of another form, null included, gives null without a log. The check also ensures
    // that both keys exist and hold strings, which the accesses below depend on.
    if (!Is(stored))
        return nullptr;
    std::string kind = stored["kind"].get<std::string>();
    const TypeInfo* type = TypeInfo::Find(kind);
    if (!type)
    {
        Log::Error(reader + ": the resource kind '" + kind + "' is unknown.");
        return nullptr;
    }
    return Resources::Load(stored["resource"].get<std::string>(), type->Id());
}

} // namespace Engine
