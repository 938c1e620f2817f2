#pragma once

#include "engine/core/Asset.h"
#include "engine/base/Ref.h"
#include "engine/base/Result.h"
#include "engine/math/Rect.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Sprite;
class Texture;

/// A named set of pictures that rich text shows in its lines (<sprite="NAME" index=I>): the rectangles of one
/// sprite's texture, each with a name. Sets are packed resources at "SpriteSets/NAME" (".spriteset" files).
class TextSpriteAsset : public Asset
{
public:
    /// The folder of the packed sets.
    static constexpr const char* FOLDER = "SpriteSets/";

    struct Entry
    {
        std::string name;
        /// In the texture's pixels, origin bottom-left.
        Rect rect;
    };

    TextSpriteAsset(std::string name, Sprite* sprite, std::vector<Entry> entries);

    /// Reads {"sprite": "PATH", "entries": [{"name": "N", "rect": [x, y, width, height]}, ...]}: the sprite
    /// is a packed resource, a rectangle is in the sprite's texture pixels and is the whole sprite when left
    /// out. The reason when the text is no such set or the sprite is missing.
    static Result<std::unique_ptr<TextSpriteAsset>> Parse(const std::string& name, std::string_view json);
    /// The set of that name: one already loaded, else the packed resource; null (with an error logged) when
    /// there is none.
    static TextSpriteAsset* Find(const std::string& name);

    /// Null once the sprite is gone.
    Texture* GetTexture() const;
    const std::vector<Entry>& Entries() const { return m_entries; }
    /// The entry at index, or null.
    const Entry* At(int index) const;
    /// The first entry of that name, or null.
    const Entry* Named(const std::string& name) const;

private:
    Ref<Sprite> m_sprite;
    std::vector<Entry> m_entries;
};

} // namespace Engine
