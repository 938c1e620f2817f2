#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace Engine
{

class Object;

/// How stored fields name a packed resource: {"resource": path, "kind": qualified type name}. Scenes,
/// templates and data assets store their references to resources this way.
class ResourceReference
{
public:
    /// The stored form naming target by its resource path, or none when target is no loaded resource.
    static std::optional<nlohmann::json> Write(const Object* target);
    /// True when stored has the form of a resource reference.
    static bool Is(const nlohmann::json& stored);
    /// The resource stored names, loaded when needed; null when it is missing or its kind is unknown (an
    /// error starting with reader, "SceneFile", is logged).
    static Object* Read(const nlohmann::json& stored, const std::string& reader);
};

} // namespace Engine
