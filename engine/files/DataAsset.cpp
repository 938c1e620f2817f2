/*
 * Turns data assets into JSON and back by walking the field list of their described class. Loading
 * parses the text, creates an object by its type name, reads the fields, settles the unique id and
 * then runs OnAfterLoad; saving and copying run OnBeforeSave first. The context passed to the
 * fields decides how references travel: documents name packed resources, while a copy hands them
 * over through a relay in memory.
 */
#include "engine/files/DataAsset.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/ResourceReference.h"
#include "engine/files/Resources.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ReferenceRelay.h"
#include "engine/reflection/SerializeContext.h"
#include "engine/reflection/TypeInfo.h"

#include <cctype>
#include <vector>

namespace Engine
{
namespace
{

/// Data assets refer to packed resources only.
class ResourceReader : public DeserializeContext
{
public:
    Object* ReadReference(const nlohmann::json& stored) override
    {
        return ResourceReference::Read(stored, "DataAsset");
    }
};

class ResourceWriter : public SerializeContext
{
public:
    explicit ResourceWriter(const std::string& owner) : m_owner(owner) {}

    nlohmann::json WriteReference(const Object* target) override
    {
        // A target that is not alive is stored as null silently; the warning below is for live
        // objects without a resource path.
        if (!IsAlive(target))
            return nullptr;
        if (std::optional<nlohmann::json> resource = ResourceReference::Write(target))
            return *resource;
        Log::Warning("DataAsset: the reference of '" + m_owner + "' to '" + target->Name() +
                     "' is no packed resource and is not stored.");
        return nullptr;
    }

private:
    const std::string& m_owner;
};

/// The field of type marked as its unique id, or null.
const FieldInfo* UniqueIdField(const TypeInfo& type)
{
    // The first match wins. The attribute counts only on a std::string field, because
    // ClaimUniqueId takes a std::string pointer from the result.
    for (const FieldInfo* field : type.Fields())
        if (field->HasAttribute(DataAsset::UNIQUE_ID) && field->ValueType() == typeid(std::string))
            return field;
    return nullptr;
}

/// An id made of path that is valid in XML names: letters, digits, '_', '-' and '.', others become '_'.
std::string IdFromPath(const std::string& path)
{
    std::string id = path;
    // Without the cast, bytes above 127 could reach isalnum as negative values, which it does not
    // accept.
    for (char& c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '.')
            c = '_';
    // A leading digit, '-' or '.' gets a '_' in front: "3d/tree" first becomes "3d_tree" and then
    // "_3d_tree". An empty path gives "_".
    if (id.empty() || !std::isalpha(static_cast<unsigned char>(id.front())))
        id.insert(id.begin(), '_');
    return id;
}

} // namespace

DataAsset::DataAsset(std::string name) : Asset(std::move(name)) {}

void DataAsset::Describe(TypeBuilder<DataAsset>&) {}

const TypeInfo& DataAsset::GetTypeInfo() const
{
    // Looks up the dynamic class, so a derived asset answers with its own fields; a class not yet
    // described falls back to DataAsset's description.
    const TypeInfo* type = TypeInfo::Find(typeid(*this));
    return type ? *type : TypeInfo::Of<DataAsset>();
}

Result<std::unique_ptr<DataAsset>> DataAsset::FromJson(const Json& document, std::string name,
                                                       const std::string& path)
{
    using Made = Result<std::unique_ptr<DataAsset>>;
    if (!document.is_object() || !document.contains("type") || !document["type"].is_string())
        return Made::Failure("the document names no type");
    std::string typeName = document["type"].get<std::string>();
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type)
        return Made::Failure("the type '" + typeName + "' is unknown");
    std::unique_ptr<Object> created = type->Create();
    // The cast gives null both for a class outside DataAsset and when nothing was created; created
    // still owns the object on that way out and frees it.
    auto* asset = dynamic_cast<DataAsset*>(created.get());
    if (!asset)
        return Made::Failure("the type '" + typeName + "' is no data asset that can be made");
    created.release();
    std::unique_ptr<DataAsset> made(asset);
    made->SetName(std::move(name));
    if (auto fields = document.find("fields"); fields != document.end() && fields->is_object())
    {
        ResourceReader context;
        // The class's fields lead, not the document's keys: a field absent from the file keeps the
        // value it was created with, and unknown keys are ignored.
        for (const FieldInfo* field : type->Fields())
            if (auto stored = fields->find(field->Name()); stored != fields->end())
                field->Read(made.get(), *stored, context);
    }
    // Must follow the reading of the fields, or a stored id would look empty, and must precede
    // OnAfterLoad, so that the hook sees the final id.
    if (!path.empty())
        made->ClaimUniqueId(path);
    made->OnAfterLoad();
    return made;
}

Json DataAsset::ToJson() const
{
    // OnBeforeSave is not const, hence the cast. It has to run before the loop, so that what it
    // changes is written.
    const_cast<DataAsset*>(this)->OnBeforeSave();
    ResourceWriter context(Name());
    Json fields = Json::object();
    for (const FieldInfo* field : GetTypeInfo().Fields())
        fields[field->Name()] = field->Write(this, context);
    return Json{{"type", GetTypeInfo().QualifiedName()}, {"fields", std::move(fields)}};
}

std::unique_ptr<DataAsset> DataAsset::Copy(const DataAsset& original)
{
    const TypeInfo& type = original.GetTypeInfo();
    std::unique_ptr<Object> created = type.Create();
    auto* copy = dynamic_cast<DataAsset*>(created.get());
    // Comparing the classes catches an undescribed subclass: GetTypeInfo answers with DataAsset's
    // description for it, and the object made from that would lack the subclass's part.
    if (!copy || typeid(*copy) != typeid(original))
    {
        Log::Error("DataAsset: '" + original.Name() + "' of the type '" + type.Name() + "' can't be copied.");
        return nullptr;
    }
    created.release();
    std::unique_ptr<DataAsset> made(copy);
    made->SetName(original.Name() + " (Copy)");
    const_cast<DataAsset&>(original).OnBeforeSave();
    // One relay serves both directions, so that a reference written from the original's field is
    // read back into the copy's through the same context.
    ReferenceRelay context;
    for (const FieldInfo* field : type.Fields())
        field->Read(made.get(), field->Write(&original, context), context);
    made->OnAfterLoad();
    return made;
}

std::unique_ptr<Asset> DataAsset::Load(const std::string& path, const Bytes& bytes)
{
    Result<Json> document = JsonText::Parse(ToText(bytes));
    if (!document)
    {
        Log::Error("DataAsset: '" + path + "' is not JSON: " + document.Error());
        return nullptr;
    }
    // Without a separator find_last_of returns npos, and adding 1 wraps to 0, so the whole path
    // becomes the name; "items/sword" gives "sword".
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    Result<std::unique_ptr<DataAsset>> asset = FromJson(*document, std::move(name), path);
    if (!asset)
    {
        Log::Error("DataAsset: '" + path + "' can't be read: " + asset.Error() + ".");
        return nullptr;
    }
    return std::move(asset).Value();
}

void DataAsset::ClaimUniqueId(const std::string& path)
{
    const FieldInfo* field = UniqueIdField(GetTypeInfo());
    if (!field)
        return;
    std::string& id = *field->Pointer<std::string>(this);
    if (id.empty())
        id = IdFromPath(path);
    for (Asset* loaded : Asset::Loaded())
    {
        auto* other = dynamic_cast<DataAsset*>(loaded);
        // Only live assets with a resource path are compared, which leaves out copies. Requiring
        // the very same field also makes it valid to read the other asset's id through field
        // below.
        if (!other || other == this || !other->IsAlive() || !Resources::PathOf(other) ||
            UniqueIdField(other->GetTypeInfo()) != field)
            continue;
        // A duplicate is only reported; both assets stay loaded and keep the id.
        if (*field->Pointer<std::string>(other) == id)
            Log::Error("DataAsset: '" + path + "' has the unique id '" + id + "' that '" +
                       *Resources::PathOf(other) + "' holds already.");
    }
}

} // namespace Engine
