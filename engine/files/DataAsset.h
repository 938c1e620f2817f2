#pragma once

#include "engine/base/Result.h"
#include "engine/core/Asset.h"
#include "engine/crypto/Bytes.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/text/Json.h"

#include <memory>
#include <string>

namespace Engine
{

/// A data object of a described class kept as a packed resource (a catalog and its items, sound settings, a
/// palette): a JSON file "<path>.asset" holding {"type": the qualified class name, "fields": its stored
/// fields}. Resources loads one shared instance per path, named after the file, and keeps it while anything
/// refers to it; scenes, templates and other data assets refer to it by path. Classes describe their bases
/// up to DataAsset (`type.Base<DataAsset>()`).
/// A text field carrying the attribute "UniqueId" holds the asset's unique id: a file that leaves it empty
/// gets one made from its path, and two loaded files of a class with one id are reported.
class DataAsset : public Asset
{
public:
    /// The file extension of data assets.
    static constexpr const char* EXTENSION = ".asset";
    /// The attribute that marks the unique-id field.
    static constexpr const char* UNIQUE_ID = "UniqueId";

    explicit DataAsset(std::string name = {});

    static void Describe(TypeBuilder<DataAsset>& type);

    /// The described class of this asset.
    const TypeInfo& GetTypeInfo() const;

    // Stored form
    /// The asset document describes, named name; path is the resource path it was found at (for the
    /// unique id and messages), empty for a document from elsewhere.
    static Result<std::unique_ptr<DataAsset>> FromJson(const Json& document, std::string name,
                                                       const std::string& path = {});
    /// {"type", "fields"} of this asset; references to objects that are no packed resources are not stored.
    Json ToJson() const;

    // Copies
    /// A new asset of original's class holding the same stored field values, named "<name> (Copy)" and
    /// owned by the caller; it is no packed resource and is never shared.
    static std::unique_ptr<DataAsset> Copy(const DataAsset& original);
    /// The same for a T that need not have been described before.
    template <class T>
    static std::unique_ptr<T> Copy(const T& original)
    {
        TypeInfo::Of<T>();
        return std::unique_ptr<T>(static_cast<T*>(Copy(static_cast<const DataAsset&>(original)).release()));
    }

    // Stored-field hooks
    /// Before the stored fields are written (saving, copying).
    virtual void OnBeforeSave() {}
    /// After the stored fields were read (loading, copying).
    virtual void OnAfterLoad() {}

    /// The loader of the ".asset" files, registered with the engine's types.
    static std::unique_ptr<Asset> Load(const std::string& path, const Bytes& bytes);

private:
    /// Fills an empty unique id from path and reports an id another loaded file of the class holds.
    void ClaimUniqueId(const std::string& path);
};

} // namespace Engine
