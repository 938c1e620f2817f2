#pragma once

#include "engine/base/Result.h"
#include "engine/text/JsonValue.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class SceneObject;

/// Scenes and templates as JSON. A document holds "objects": each with "name", "tag", "layer", "active",
/// "static" (written only when true), "transform" and "components" (each {"type", "id", "enabled", "fields"})
/// and "children". Stored fields are written through the components' declarations; a reference to an object
/// of the same document is
/// {"ref": id}, one to a packed resource {"resource": path, "kind": type name}.
class SceneFile
{
public:
    // Reading
    /// Builds the document's objects as roots of the scene receiving new objects, with their creation
    /// handlers held back until the caller's activation (scene loading) or run at once otherwise.
    static Result<std::vector<SceneObject*>> Build(const Json& document);
    /// Builds the document's first object outside every scene (a template's root).
    static Result<std::unique_ptr<SceneObject>> BuildDetached(const Json& document);
    static Result<Json> Read(const std::string& path);

    // Writing
    static Json Write(const std::vector<const SceneObject*>& roots);

    // Scenes
    /// The scene file for name in the scenes folder ("<assets>/Scenes/<name>.scene").
    static std::string ScenePath(const std::string& name);
    /// Makes every scene file of the scenes folder loadable by name.
    static void RegisterSceneFolder();
};

} // namespace Engine
