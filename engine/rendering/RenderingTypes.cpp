/*
 * Connects the rendering types to the type registry and the resource system. Each loader turns a
 * name and raw bytes into an owned asset, or returns null when the bytes can't be used. Textures
 * and sprites share one decoding step, while materials and sprite sets are parsed from text.
 * RegisterRenderingTypes hands these loaders over together with the extensions they serve.
 */
#include "engine/rendering/RenderingTypes.h"

#include "engine/rendering/VectorSprites.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Font.h"
#include "engine/rendering/ImageEffect.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/rendering/TextSpriteAsset.h"
#include "engine/rendering/Texture.h"

#include "engine/diagnostics/Log.h"
#include "engine/files/Resources.h"

namespace Engine
{
namespace
{

// Shared by LoadTexture and LoadSprite, so a broken picture is logged once, here, and the callers
// just pass the null on.
std::unique_ptr<Texture> DecodeTexture(const std::string& name, const Bytes& bytes)
{
    Result<std::unique_ptr<Texture>> texture = Texture::Decode(name, bytes);
    if (!texture)
    {
        Log::Error("The picture '" + name + "' can't be read: " + texture.Error() + ".");
        return nullptr;
    }
    // Value is called on the moved result because a unique_ptr can only be moved out, not copied.
    return std::move(texture).Value();
}

// Exists to return the Asset pointer type the loader table takes; the work is in DecodeTexture.
std::unique_ptr<Asset> LoadTexture(const std::string& name, const Bytes& bytes)
{
    return DecodeTexture(name, bytes);
}

// The sprite takes ownership of the decoded texture and shows all of it, with the default pivot
// and scale.
std::unique_ptr<Asset> LoadSprite(const std::string& name, const Bytes& bytes)
{
    std::unique_ptr<Texture> texture = DecodeTexture(name, bytes);
    if (!texture)
        return nullptr;
    return std::make_unique<Sprite>(name, std::move(texture));
}

std::unique_ptr<Asset> LoadMaterial(const std::string& name, const Bytes& bytes)
{
    Result<std::unique_ptr<Material>> material = Material::Parse(name, ToText(bytes));
    if (!material)
    {
        Log::Error("The material '" + name + "' can't be read: " + material.Error() + ".");
        return nullptr;
    }
    return std::move(material).Value();
}

std::unique_ptr<Asset> LoadSpriteSet(const std::string& name, const Bytes& bytes)
{
    Result<std::unique_ptr<TextSpriteAsset>> set = TextSpriteAsset::Parse(name, ToText(bytes));
    if (!set)
    {
        Log::Error("The sprite set '" + name + "' can't be read: " + set.Error() + ".");
        return nullptr;
    }
    return std::move(set).Value();
}

std::unique_ptr<Asset> LoadFont(const std::string& name, const Bytes& bytes)
{
    // A font is built directly instead of through a Result, so failure shows only in IsUsable, and
    // nothing is logged here.
    auto font = std::make_unique<Font>(name, bytes);
    if (!font->IsUsable())
        return nullptr;
    return font;
}

} // namespace

void RegisterRenderingTypes()
{
    // The returned descriptions are ignored; the calls are made for their effect of making the
    // types known.
    TypeInfo::Of<Camera>();
    TypeInfo::Of<Renderer>();
    TypeInfo::Of<SpriteRenderer>();
    TypeInfo::Of<LineRenderer>();
    TypeInfo::Of<MeshRenderer>();
    TypeInfo::Of<MeshFilter>();
    TypeInfo::Of<Mesh>();
    TypeInfo::Of<ImageEffect>();
    TypeInfo::Of<Texture>();
    TypeInfo::Of<Sprite>();
    TypeInfo::Of<Material>();
    TypeInfo::Of<Font>();
    TypeInfo::Of<TextSpriteAsset>();
    // ".png" is registered under both Texture and Sprite, so the requested type decides which
    // loader applies.
    Resources::RegisterLoader(typeid(Texture), {".png", ".jpg", ".jpeg"}, LoadTexture);
    Resources::RegisterLoader(typeid(Sprite), {".png"}, LoadSprite);
    Resources::RegisterLoader(typeid(Material), {".material"}, LoadMaterial);
    Resources::RegisterLoader(typeid(Font), {".ttf"}, LoadFont);
    Resources::RegisterLoader(typeid(TextSpriteAsset), {".spriteset"}, LoadSpriteSet);
    // The fallback looks a sprite up by path and returns a plain pointer, unlike the loaders,
    // which return an owner.
    Resources::RegisterFallback(typeid(Sprite),
                                [](const std::string& path) -> Asset* { return VectorSprites::Find(path); });
}

} // namespace Engine
