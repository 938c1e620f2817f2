/*
 * Reads a JSON description of named rects on one sprite's texture and hands them out as inline
 * pictures for text. Parse checks the whole document before it builds the asset, and text layout
 * then reaches an entry by its place or its name. The entries returned are pointers into the
 * asset's own list, so they last no longer than the asset.
 */
#include "engine/rendering/TextSpriteAsset.h"

#include "engine/rendering/Sprite.h"

#include "engine/files/Resources.h"
#include "engine/text/Json.h"

#include <algorithm>

namespace Engine
{

TextSpriteAsset::TextSpriteAsset(std::string name, Sprite* sprite, std::vector<Entry> entries)
    : Asset(std::move(name)), m_sprite(sprite), m_entries(std::move(entries))
{
}

// The first fault ends the reading with a failure, so no asset with part of its entries is
// returned.
Result<std::unique_ptr<TextSpriteAsset>> TextSpriteAsset::Parse(const std::string& name,
                                                                std::string_view json)
{
    using Parsed = Result<std::unique_ptr<TextSpriteAsset>>;
    Result<Json> document = JsonText::Parse(json);
    if (!document)
        return Parsed::Failure("not JSON: " + document.Error());
    if (!document->is_object() || !document->contains("sprite") || !(*document)["sprite"].is_string())
        return Parsed::Failure("\"sprite\" must name a packed sprite");
    std::string path = (*document)["sprite"].get<std::string>();
    auto* sprite = Resources::Load<Sprite>(path);
    if (!sprite)
        return Parsed::Failure("the sprite '" + path + "' is missing");
    // A missing list counts as an empty one and is accepted.
    Json entries = document->value("entries", Json::array());
    if (!entries.is_array())
        return Parsed::Failure("\"entries\" must be a list");
    std::vector<Entry> read;
    for (const Json& entry : entries)
    {
        // A missing name falls back to a null value, which fails the same string test.
        if (!entry.is_object() || !entry.value("name", Json()).is_string())
            return Parsed::Failure("every entry needs a \"name\"");
        // An entry without a rect of its own shows the sprite's whole rect.
        Rect rect = sprite->TextureRect();
        if (entry.contains("rect"))
        {
            const Json& stored = entry["rect"];
            if (!stored.is_array() || stored.size() != 4 ||
                !std::all_of(stored.begin(), stored.end(), [](const Json& v) { return v.is_number(); }))
                return Parsed::Failure("the rect of '" + entry["name"].get<std::string>() +
                                       "' is not four numbers");
            rect = Rect(stored[0].get<float>(), stored[1].get<float>(), stored[2].get<float>(),
                        stored[3].get<float>());
        }
        read.push_back({entry["name"].get<std::string>(), rect});
    }
    return Parsed(std::make_unique<TextSpriteAsset>(name, sprite, std::move(read)));
}

// Looks among loaded assets first and goes to the resource folder only when none has the name.
TextSpriteAsset* TextSpriteAsset::Find(const std::string& name)
{
    for (TextSpriteAsset* loaded : LoadedOfType<TextSpriteAsset>())
        if (loaded->Name() == name)
            return loaded;
    return static_cast<TextSpriteAsset*>(Resources::Load(FOLDER + name, typeid(TextSpriteAsset)));
}

Texture* TextSpriteAsset::GetTexture() const
{
    Sprite* sprite = m_sprite.Get();
    return sprite ? sprite->GetTexture() : nullptr;
}

const TextSpriteAsset::Entry* TextSpriteAsset::At(int index) const
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    // Layout leaves out a sprite whose entry is null.
    return index >= 0 && static_cast<std::size_t>(index) < m_entries.size() ? &m_entries[index] : nullptr;
}

const TextSpriteAsset::Entry* TextSpriteAsset::Named(const std::string& name) const
{
    // When names repeat, the earliest entry wins; later ones can still be reached by index.
    for (const Entry& entry : m_entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace Engine
