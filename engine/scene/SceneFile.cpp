/*
 * Turns JSON documents into object trees and back. Building takes two passes: the first makes
 * objects, transforms and components, notes their ids in one map and queues their stored fields;
 * the second reads the queued fields, so a reference may name an object that stands later in the
 * document. The queue points into the JSON, so the document must stay unchanged until the second
 * pass ends. A misfit throws SceneFileError, which Build and BuildDetached turn into a failed
 * Result. Writing likewise gives out all ids before it makes any JSON.
 */
#include "engine/scene/SceneFile.h"

#include "engine/base/Ref.h"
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
#include <stdexcept>
#include <type_traits>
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
    // Filled by SceneFileBuilder::Remember in the first pass and read here in the second. The
    // pointers are not owned.
    std::map<long long, Object*> objects;

    Object* ReadReference(const nlohmann::json& stored) override
    {
        // Null lands here too: it is what WriteReference stores for a target it can't name.
        if (!stored.is_object())
            return nullptr;
        if (auto ref = stored.find("ref"); ref != stored.end() && ref->is_number_integer())
        {
            // An id that nothing built carries, such as that of a component skipped for its
            // unknown type, reads as null and doesn't fail the build.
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
    // AssignIds must have filled this for all roots before the first reference is written.
    std::map<const Object*, long long> ids;

    nlohmann::json WriteReference(const Object* target) override
    {
        if (!IsAlive(target))
            return nullptr;
        // Asked before the resource lookup, so a target inside the document is stored by id even
        // if it could also be named as a resource.
        if (auto found = ids.find(target); found != ids.end())
            return nlohmann::json{{"ref", found->second}};
        if (std::optional<nlohmann::json> resource = ResourceReference::Write(target))
            return *resource;
        Log::Warning("SceneFile: the reference to '" + target->Name() +
                     "' leaves the document and is not stored.");
        return nullptr;
    }
};

// A component whose fields wait for the second pass. Both pointers are borrowed: fields points
// into the document, and component belongs to the object being built.
struct Pending
{
    Component* component;
    const Json* fields;
    /// Where the component sits in the document, for errors.
    std::string where;
};

/// A document that can't be built: says where and why.
class SceneFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

const char* KindName(const Json& value)
{
    return value.type_name();
}

/// The member key of description, or null when it is missing or null (files write null for none).
const Json* Find(const Json& description, const char* key)
{
    auto found = description.find(key);
    return found == description.end() || found->is_null() ? nullptr : &*found;
}

/// The member key of description: fallback when it is missing, an error when it has another type.
template <class T>
T Member(const Json& description, const char* key, T fallback, const std::string& where)
{
    const Json* found = Find(description, key);
    if (!found)
        return fallback;
    if constexpr (std::is_same_v<T, std::string>)
    {
        if (found->is_string())
            return found->get<std::string>();
        throw SceneFileError(where + ": the member '" + key + "' is no text but " + KindName(*found));
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        if (found->is_boolean())
            return found->get<bool>();
        throw SceneFileError(where + ": the member '" + key + "' is no boolean but " + KindName(*found));
    }
    else
    {
        // A number written with a fraction is no integer: for "layer", 3 is taken and 3.0 throws.
        if (found->is_number_integer())
            return found->get<T>();
        throw SceneFileError(where + ": the member '" + key + "' is no integer but " + KindName(*found));
    }
}

/// The list in the member key of description, or null when it is missing; an error when it is no list.
const Json* List(const Json& description, const char* key, const std::string& where)
{
    const Json* found = Find(description, key);
    if (found && !found->is_array())
        throw SceneFileError(where + ": the member '" + key + "' is no list but " + KindName(*found));
    return found;
}

/// Entry index of list, which must be an object.
const Json& Entry(const Json& list, std::size_t index, const std::string& path)
{
    const Json& entry = list[index];
    if (!entry.is_object())
        throw SceneFileError(path + " is no object but " + KindName(entry));
    return entry;
}

} // namespace

/// Builds objects from descriptions; the file's two passes (objects, then fields) share its id map. A
/// description that does not fit throws SceneFileError naming the object and the member.
class SceneFileBuilder
{
public:
    ReadContext context;
    // Queued in document order: an object's transform, then its components, then the same for its
    // children. ReadFields keeps this order in both of its loops.
    std::vector<Pending> pending;
    /// Every root made so far, so that a failed build leaves none behind.
    std::vector<Ref<SceneObject>> roots;

    // Makes a root that the caller owns and that is not entered in roots; if Fill throws, the
    // unique_ptr frees it. Only the root comes this way: its children go through InScene with it
    // as their parent.
    std::unique_ptr<SceneObject> Detached(const Json& description, const std::string& path)
    {
        auto object =
            std::make_unique<SceneObject>(Member(description, "name", std::string("SceneObject"), path));
        Fill(*object, description, path);
        return object;
    }

    SceneObject* InScene(const Json& description, SceneObject* parent, const std::string& path)
    {
        SceneObject* object =
            SceneObject::Create(Member(description, "name", std::string("SceneObject"), path), parent);
        // The entry and everything below it are left out without an error.
        if (!object)
            return nullptr;
        // Entered before Fill, which may throw, so that Discard also reaches a half-built tree.
        // Children are not entered, as they hang below their root.
        if (!parent)
            roots.emplace_back(object);
        Fill(*object, description, path);
        return object;
    }

    // The second pass; it must run after every object is made, when the id map is complete. A
    // field for which StoredIn finds nothing is not touched and keeps the value the component was
    // made with.
    void ReadFields()
    {
        for (const Pending& entry : pending)
            for (const FieldInfo* field : entry.component->GetTypeInfo().Fields())
                if (const Json* stored = field->StoredIn(*entry.fields))
                    ReadField(entry, *field, *stored);
        // A loop of its own, so that each OnAfterLoad runs when the fields of all queued
        // components are read, not just its own. A field that can't be read throws before the
        // first handler is called.
        for (const Pending& entry : pending)
            if (auto* behaviour = dynamic_cast<Behaviour*>(entry.component))
                CallbackGuard::Run(*behaviour, "OnAfterLoad", [behaviour] { behaviour->OnAfterLoad(); });
    }

    /// Destroys what a failed build made.
    void Discard()
    {
        for (const Ref<SceneObject>& root : roots)
            Object::DestroyImmediate(root.Get());
        roots.clear();
    }

private:
    // Applies a description to an object that already exists, then builds its children by
    // recursion through InScene. Any member of the wrong type throws and leaves the object partly
    // filled; cleaning up is left to whoever owns the root.
    void Fill(SceneObject& object, const Json& description, const std::string& path)
    {
        // Names both object and place for errors, such as "the object 'Door'
        // (objects[0].children[1])".
        std::string where = "the object '" + object.Name() + "' (" + path + ")";
        object.SetTag(Member(description, "tag", std::string("Untagged"), where));
        int layer = Member(description, "layer", 0, where);
        if (layer < 0 || layer > 31)
            throw SceneFileError(where + ": the member 'layer' is no layer from 0 to 31");
        object.SetLayer(layer);
        object.SetStatic(Member(description, "static", false, where));
        Remember(description, &object, where);
        if (const Json* transform = Find(description, "transform"))
        {
            if (!transform->is_object())
                throw SceneFileError(where + ": the member 'transform' is no object but " +
                                     KindName(*transform));
            ReadTransform(object, *transform, where);
        }
        // Taken after ReadTransform, which may have put another transform in place. Counting it as
        // claimed keeps an entry of "components" from being matched to the transform.
        std::set<Component*> claimed{object.GetTransform()};
        if (const Json* components = List(description, "components", where))
            for (std::size_t i = 0; i < components->size(); ++i)
                ReadComponent(object, Entry(*components, i, where + " components[" + std::to_string(i) + "]"),
                              claimed, where);
        if (const Json* children = List(description, "children", where))
            for (std::size_t i = 0; i < children->size(); ++i)
            {
                // The second child of the first root gets the path "objects[0].children[1]".
                std::string childPath = path + ".children[" + std::to_string(i) + "]";
                InScene(Entry(*children, i, childPath), &object, childPath);
            }
        // Set last, when the components and children are already attached.
        object.SetActive(Member(description, "active", true, where));
    }

    // Objects, transforms and components share one set of ids. If an id comes twice, the later
    // holder replaces the earlier one in the map. A description without an id is accepted; no
    // reference can then lead to what it built.
    void Remember(const Json& description, Object* object, const std::string& where)
    {
        const Json* id = Find(description, "id");
        if (!id)
            return;
        if (!id->is_number_integer())
            throw SceneFileError(where + ": the member 'id' is no integer but " + KindName(*id));
        context.objects[id->get<long long>()] = object;
    }

    // Puts off reading the fields, since their references may name objects not made yet. A
    // component without "fields" is not queued and so gets no OnAfterLoad from ReadFields.
    void Queue(Component* component, const Json& description, std::string where)
    {
        const Json* fields = Find(description, "fields");
        if (!fields)
            return;
        if (!fields->is_object())
            throw SceneFileError(where + ": the member 'fields' is no object but " + KindName(*fields));
        pending.push_back({component, fields, std::move(where)});
    }

    // Turns any standard exception from a field's reader into a SceneFileError, which adds the
    // component and field to the message and is the type Build and BuildDetached catch.
    void ReadField(const Pending& entry, const FieldInfo& field, const Json& stored)
    {
        try
        {
            field.Read(entry.component, stored, context);
        }
        catch (const std::exception& error)
        {
            throw SceneFileError(entry.where + ": the field '" + field.Name() +
                                 "' can't be read: " + error.what());
        }
    }

    void ReadTransform(SceneObject& object, const Json& description, const std::string& where)
    {
        std::string type =
            Member(description, "type", std::string("Engine.Transform"), where + ", transform");
        const TypeInfo* info = TypeInfo::Find(type);
        // Only a true subclass calls for a replacement. For Transform itself, or a known type not
        // derived from it, the object keeps the transform it has.
        if (info && info != &TypeInfo::Of<Transform>() && info->IsSubclassOf(TypeInfo::Of<Transform>()))
        {
            std::unique_ptr<Object> created = info->Create();
            if (auto* transform = dynamic_cast<Transform*>(created.get()))
            {
                // The new unique_ptr takes over what created gives up, so the transform has one
                // owner throughout. If the cast fails, created still holds the object and frees
                // it.
                created.release();
                object.ReplaceTransformWith(std::unique_ptr<Transform>(transform));
            }
        }
        else if (!info)
            Log::Error("SceneFile: the transform type '" + type + "' of '" + object.Name() + "' is unknown.");
        // Fetched anew, because the transform may just have been replaced: id and fields must go
        // to the one now in place. An unknown type gets here as well, so its fields are read into
        // the transform the object already had.
        Remember(description, object.GetTransform(), where + ", transform");
        Queue(object.GetTransform(), description, where + ", transform '" + type + "'");
    }

    // An unknown type is logged and skipped, so the rest of the document still loads; a member of
    // the wrong type throws and fails the whole build.
    void ReadComponent(SceneObject& object, const Json& description, std::set<Component*>& claimed,
                       const std::string& where)
    {
        std::string type = Member(description, "type", std::string(), where + ", a component");
        const TypeInfo* info = TypeInfo::Find(type);
        if (!info || !info->IsComponent())
        {
            Log::Error("SceneFile: the component type '" + type + "' of '" + object.Name() + "' is unknown.");
            return;
        }
        std::string component = where + ", component '" + type + "'";
        bool enabled = Member(description, "enabled", true, component);
        Component* made = nullptr;
        // The object may already carry a component of this type. It is used once before another is
        // added: with one present and two entries of its type, the first entry takes it and the
        // second adds a new one. The types must be identical; a subclass doesn't match.
        for (Component* existing : object.Components())
            if (&existing->GetTypeInfo() == info && !claimed.count(existing))
            {
                made = existing;
                break;
            }
        if (!made)
            made = object.AddComponent(*info);
        if (!made)
            return;
        // Without this a second entry of the same type would find this component again and
        // overwrite it.
        claimed.insert(made);
        if (auto* behaviour = dynamic_cast<Behaviour*>(made))
            behaviour->SetEnabled(enabled);
        Remember(description, made, component);
        Queue(made, description, component);
    }
};

namespace
{

// Numbers an object, then its components, then its children's trees, and returns the next free id.
// An object with two components starting at 1 takes 1 to 3, and its first child gets 4. The
// transform is numbered among the components.
long long AssignIds(const SceneObject& object, WriteContext& context, long long next)
{
    context.ids[&object] = next++;
    for (Component* component : object.Components())
        context.ids[component] = next++;
    for (SceneObject* child : object.Children())
        next = AssignIds(*child, context, next);
    return next;
}

// Writes each declared field under its name. The context must already hold the component's id, as
// at throws for one that is missing. Only behaviours get "enabled".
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
    // A transform is written without "enabled", which ReadTransform doesn't read either.
    description["transform"].erase("enabled");
    Json components = Json::array();
    // The transform has its own member above; listing it here too would store it twice.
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

// Null when the document is no object, has no "objects" or holds something other than a list
// there. An empty list is returned as it is: Build accepts it, BuildDetached refuses it.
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
    // Asked before this function opens its own batch, so it tells whether a caller already holds
    // one. If so, activation is left to that caller.
    bool outermost = !ActivationBatch::Active();
    {
        // The inner block ends this batch before Lifecycle::Activate is called below.
        ActivationBatch batch;
        SceneFileBuilder builder;
        try
        {
            for (std::size_t i = 0; i < objects->size(); ++i)
            {
                std::string path = "objects[" + std::to_string(i) + "]";
                if (SceneObject* root = builder.InScene(Entry(*objects, i, path), nullptr, path))
                    roots.push_back(root);
            }
            builder.ReadFields();
        }
        catch (const SceneFileError& error)
        {
            // One misfit undoes the whole build: if objects[2] fails, the trees of objects[0] and
            // objects[1] are destroyed as well.
            builder.Discard();
            return Result<std::vector<SceneObject*>>::Failure(error.what());
        }
    }
    if (outermost)
        Lifecycle::Activate(roots);
    return roots;
}

// Builds objects[0] and ignores further entries. Nothing is activated here. Discard isn't needed
// on failure: the builder entered no roots, and the unique_ptr frees the tree as the exception
// leaves the try block.
Result<std::unique_ptr<SceneObject>> SceneFile::BuildDetached(const Json& document)
{
    const Json* objects = Objects(document);
    if (!objects || objects->empty())
        return Result<std::unique_ptr<SceneObject>>::Failure("the document has no object");
    ActivationBatch batch;
    SceneFileBuilder builder;
    try
    {
        std::unique_ptr<SceneObject> root = builder.Detached(Entry(*objects, 0, "objects[0]"), "objects[0]");
        builder.ReadFields();
        return root;
    }
    catch (const SceneFileError& error)
    {
        return Result<std::unique_ptr<SceneObject>>::Failure(error.what());
    }
}

// A file that can't be read passes its error on unchanged; a parse error gets the path put in
// front.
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
    // All roots are numbered before any is written, so a reference from the first root to an
    // object in the last already finds its id.
    for (const SceneObject* root : roots)
        next = AssignIds(*root, context, next);
    Json objects = Json::array();
    for (const SceneObject* root : roots)
        objects.push_back(WriteObject(*root, context));
    return Json{{"objects", std::move(objects)}};
}

// Only puts the path together; it doesn't check that the file exists.
std::string SceneFile::ScenePath(const std::string& name)
{
    return (std::filesystem::path(AssetFolders::Root()) / "Scenes" / (name + ".scene")).string();
}

void SceneFile::RegisterSceneFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(AssetFolders::Root()) / "Scenes";
    // With the error code, a missing folder gives an empty range instead of an exception, and no
    // scene is registered. Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".scene")
            continue;
        std::string path = entry.path().string();
        // "Main.scene" is registered as "Main". The handler holds its own copy of the path and
        // reads the file each time it runs, so later edits to the file take effect. If reading or
        // building fails, the error is logged and the scene gets no objects from the file.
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
