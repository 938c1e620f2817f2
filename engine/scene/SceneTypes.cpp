/*
 * Connects templates to the resource system: RegisterSceneTypes hands over LoadTemplate, which
 * parses a file's bytes and wraps the detached object tree in a Template.
 */
#include "engine/scene/SceneTypes.h"

#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/text/Json.h"

namespace Engine
{
namespace
{

// Returns null after logging when the text is no JSON or the tree can't be built.
std::unique_ptr<Asset> LoadTemplate(const std::string& name, const Bytes& bytes)
{
    Result<Json> document = JsonText::Parse(ToText(bytes));
    if (!document)
    {
        Log::Error("The template '" + name + "' is not JSON: " + document.Error());
        return nullptr;
    }
    Result<std::unique_ptr<SceneObject>> root = SceneFile::BuildDetached(*document);
    if (!root)
    {
        Log::Error("The template '" + name + "' can't be built: " + root.Error());
        return nullptr;
    }
    return std::make_unique<Template>(name, std::move(root).Value());
}

} // namespace

void RegisterSceneTypes()
{
    // Called for its effect alone: it makes the type known.
    TypeInfo::Of<Template>();
    Resources::RegisterLoader(typeid(Template), {".template"}, LoadTemplate);
}

} // namespace Engine
