#include "engine/scene/SceneFile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackGuard.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ResourceReference.h"
#include "engine/reflection/SerializeContext.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/text/Json.h"

#include <filesystem>
#include <map>
#include <set>

namespace Engine
{
namespace
{

/// Resolves {"ref": id} within the document and {"resource": path, "kind": type} among packed resources.
class ReadContext : public DeserializeContext
{
public:
    std::map<long long, Object*> objects;

    Object* ReadReference(const nlohmann::json& stored) override
    {
        if (!stored.is_object())
            return nullptr;
        if (auto ref = stored.find("ref"); ref != stored.end() && ref->is_number_integer())
        {
            auto found = objects.find(ref->get<long long>());
            return found == objects.end() ? nullptr : found->second;
        }
        return ResourceReference::Read(stored, "SceneFile");
    }
};

/// Names objects of the document by id and packed resources by path.
class WriteContext : public SerializeContext
{
public:
    std::map<const Object*, long long> ids;

    nlohmann::json WriteReference(const Object* target) override
    {
        if (!IsAlive(target))
            return nullptr;
        if (auto found = ids.find(target); found != ids.end())
            return nlohmann::json{{"ref", found->second}};
        if (std::optional<nlohmann::json> resource = ResourceReference::Write(target))
            return *resource;
        Log::Warning("SceneFile: the reference to '" + target->Name() +
                     "' leaves the document and is not stored.");
        return nullptr;
    }
};

struct Pending
{
    Component* component;
    const Json* fields;
};

} // namespace

/// Builds objects from descriptions; the file's two passes (objects, then fields) share its id map.
class SceneFileBuilder
{
public:
    ReadContext context;
    std::vector<Pending> pending;

    std::unique_ptr<SceneObject> Detached(const Json& description)
    {
        auto object = std::make_unique<SceneObject>(description.value("name", std::string("SceneObject")));
        Fill(*object, description);
        return object;
    }

    SceneObject* InScene(const Json& description, SceneObject* parent)
    {
        SceneObject* object =
            SceneObject::Create(description.value("name", std::string("SceneObject")), parent);
        if (object)
            Fill(*object, description);
        return object;
    }

    void ReadFields()
    {
        for (const Pending& entry : pending)
            for (const FieldInfo* field : entry.component->GetTypeInfo().Fields())
                if (const Json* stored = field->StoredIn(*entry.fields))
                    field->Read(entry.component, *stored, context);
        for (const Pending& entry : pending)
            if (auto* behaviour = dynamic_cast<Behaviour*>(entry.component))
                CallbackGuard::Run(*behaviour, "OnAfterLoad", [behaviour] { behaviour->OnAfterLoad(); });
    }

private:
    void Fill(SceneObject& object, const Json& description)
    {
        object.SetTag(description.value("tag", std::string("Untagged")));
        object.SetLayer(description.value("layer", 0));
        object.SetStatic(description.value("static", false));
        Remember(description, &object);
        if (auto transform = description.find("transform"); transform != description.end())
            ReadTransform(object, *transform);
        std::set<Component*> claimed{object.GetTransform()};
        if (auto components = description.find("components"); components != description.end())
            for (const Json& component : *components)
                ReadComponent(object, component, claimed);
        if (auto children = description.find("children"); children != description.end())
            for (const Json& child : *children)
                InScene(child, &object);
        object.SetActive(description.value("active", true));
    }

    void Remember(const Json& description, Object* object)
    {
        if (auto id = description.find("id"); id != description.end() && id->is_number_integer())
            context.objects[id->get<long long>()] = object;
    }

    void Queue(Component* component, const Json& description)
    {
        if (auto fields = description.find("fields"); fields != description.end() && fields->is_object())
            pending.push_back({component, &*fields});
    }

    void ReadTransform(SceneObject& object, const Json& description)
    {
        std::string type = description.value("type", std::string("Engine.Transform"));
        const TypeInfo* info = TypeInfo::Find(type);
        if (info && info != &TypeInfo::Of<Transform>() && info->IsSubclassOf(TypeInfo::Of<Transform>()))
        {
            std::unique_ptr<Object> created = info->Create();
            if (auto* transform = dynamic_cast<Transform*>(created.get()))
            {
                created.release();
                object.ReplaceTransformWith(std::unique_ptr<Transform>(transform));
            }
        }
        else if (!info)
            Log::Error("SceneFile: the transform type '" + type + "' of '" + object.Name() + "' is unknown.");
        Remember(description, object.GetTransform());
        Queue(object.GetTransform(), description);
    }

    void ReadComponent(SceneObject& object, const Json& description, std::set<Component*>& claimed)
    {
        std::string type = description.value("type", std::string());
        const TypeInfo* info = TypeInfo::Find(type);
        if (!info || !info->IsComponent())
        {
            Log::Error("SceneFile: the component type '" + type + "' of '" + object.Name() + "' is unknown.");
            return;
        }
        Component* component = nullptr;
        for (Component* existing : object.Components())
            if (&existing->GetTypeInfo() == info && !claimed.count(existing))
            {
                component = existing;
                break;
            }
        if (!component)
            component = object.AddComponent(*info);
        if (!component)
            return;
        claimed.insert(component);
        if (auto* behaviour = dynamic_cast<Behaviour*>(component))
            behaviour->SetEnabled(description.value("enabled", true));
        Remember(description, component);
        Queue(component, description);
    }
};

namespace
{

long long AssignIds(const SceneObject& object, WriteContext& context, long long next)
{
    context.ids[&object] = next++;
    for (Component* component : object.Components())
        context.ids[component] = next++;
    for (SceneObject* child : object.Children())
        next = AssignIds(*child, context, next);
    return next;
}

Json WriteComponent(const Component& component, WriteContext& context)
{
    Json fields = Json::object();
    for (const FieldInfo* field : component.GetTypeInfo().Fields())
        fields[field->Name()] = field->Write(&component, context);
    Json description = {{"type", component.GetTypeInfo().QualifiedName()},
                        {"id", context.ids.at(&component)}};
    if (auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        description["enabled"] = behaviour->Enabled();
    description["fields"] = std::move(fields);
    return description;
}

Json WriteObject(const SceneObject& object, WriteContext& context)
{
    Json description = {{"id", context.ids.at(&object)},
                        {"name", object.Name()},
                        {"tag", object.Tag()},
                        {"layer", object.Layer()},
                        {"active", object.ActiveSelf()}};
    if (object.IsStatic())
        description["static"] = true;
    description["transform"] = WriteComponent(*object.GetTransform(), context);
    description["transform"].erase("enabled");
    Json components = Json::array();
    for (Component* component : object.Components())
        if (component != object.GetTransform())
            components.push_back(WriteComponent(*component, context));
    description["components"] = std::move(components);
    Json children = Json::array();
    for (SceneObject* child : object.Children())
        children.push_back(WriteObject(*child, context));
    description["children"] = std::move(children);
    return description;
}

const Json* Objects(const Json& document)
{
    auto objects = document.find("objects");
    return document.is_object() && objects != document.end() && objects->is_array() ? &*objects : nullptr;
}

} // namespace

Result<std::vector<SceneObject*>> SceneFile::Build(const Json& document)
{
    const Json* objects = Objects(document);
    if (!objects)
        return Result<std::vector<SceneObject*>>::Failure("the document has no list of objects");
    std::vector<SceneObject*> roots;
    bool outermost = !ActivationBatch::Active();
    {
        ActivationBatch batch;
        SceneFileBuilder builder;
        for (const Json& description : *objects)
            if (SceneObject* root = builder.InScene(description, nullptr))
                roots.push_back(root);
        builder.ReadFields();
    }
    if (outermost)
        Lifecycle::Activate(roots);
    return roots;
}

Result<std::unique_ptr<SceneObject>> SceneFile::BuildDetached(const Json& document)
{
    const Json* objects = Objects(document);
    if (!objects || objects->empty())
        return Result<std::unique_ptr<SceneObject>>::Failure("the document has no object");
    ActivationBatch batch;
    SceneFileBuilder builder;
    std::unique_ptr<SceneObject> root = builder.Detached(objects->front());
    builder.ReadFields();
    return root;
}

Result<Json> SceneFile::Read(const std::string& path)
{
    Result<std::string> text = FileSystem::ReadAllText(path);
    if (!text)
        return Result<Json>::Failure(text.Error());
    Result<Json> document = JsonText::Parse(*text);
    if (!document)
        return Result<Json>::Failure("'" + path + "' is not JSON: " + document.Error());
    return document;
}

Json SceneFile::Write(const std::vector<const SceneObject*>& roots)
{
    WriteContext context;
    long long next = 1;
    for (const SceneObject* root : roots)
        next = AssignIds(*root, context, next);
    Json objects = Json::array();
    for (const SceneObject* root : roots)
        objects.push_back(WriteObject(*root, context));
    return Json{{"objects", std::move(objects)}};
}

std::string SceneFile::ScenePath(const std::string& name)
{
    return (std::filesystem::path(AssetFolders::Root()) / "Scenes" / (name + ".scene")).string();
}

void SceneFile::RegisterSceneFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(AssetFolders::Root()) / "Scenes";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".scene")
            continue;
        std::string path = entry.path().string();
        SceneManager::RegisterScene(entry.path().stem().string(),
                                    [path](Scene&)
                                    {
                                        Result<Json> document = Read(path);
                                        if (!document)
                                        {
                                            Log::Error("SceneFile: " + document.Error());
                                            return;
                                        }
                                        if (Result<std::vector<SceneObject*>> built = Build(*document);
                                            !built)
                                            Log::Error("SceneFile: '" + path + "': " + built.Error());
                                    });
    }
}

} // namespace Engine
