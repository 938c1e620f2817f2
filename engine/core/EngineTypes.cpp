/*
 * Makes the engine's own component and asset types known to the reflection registry and hooks up
 * the loaders for data assets and templates. A template passes from bytes to JSON to a detached
 * scene object tree, which the Template asset then holds.
 */
#include "engine/core/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/DataAsset.h"
#include "engine/files/Resources.h"
#include "engine/files/TextAsset.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Template.h"
#include "engine/text/Json.h"
#include "engine/ui/PlainTextLabel.h"
#include "engine/ui/RichTextLabel.h"

namespace Engine
{
namespace
{

// Either failure, in parsing or in building, is logged under the template's name and gives null;
// the document is read only after its check.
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
    // The tree sits in a unique_ptr, so it has to be moved out of the result.
    return std::make_unique<Template>(name, std::move(root).Value());
}

} // namespace

void RegisterEngineTypes()
{
    TypeInfo::Of<Transform>();
    TypeInfo::Of<Animator>();
    TypeInfo::Of<PlainTextLabel>();
    TypeInfo::Of<RichTextLabel>();
    TypeInfo::Of<TextAsset>();
    TypeInfo::Of<Template>();
    TypeInfo::Of<DataAsset>();
    Resources::RegisterLoader(typeid(DataAsset), {DataAsset::EXTENSION}, DataAsset::Load);
    Resources::RegisterLoader(typeid(Template), {".template"}, LoadTemplate);
}

} // namespace Engine
