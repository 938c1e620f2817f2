/*
 * Draws through one SDL renderer and owns the SDL textures it needs: uploads of engine textures,
 * cached by address, and targets, known by handle. Upload refreshes a cached copy when the
 * texture's version changes, and BeginFrame frees copies whose texture is gone. Blit chooses
 * between a direct copy from the upload and a prepared variant from TextureVariants. Drawing goes
 * to whatever SetTarget chose last. Engine pictures start at the bottom row and SDL's at the top,
 * so rows are flipped on upload and again in ReadPixels.
 */
#include "engine/rendering/RenderDevice.h"

#include "engine/rendering/Texture.h"
#include "engine/rendering/TextureVariants.h"

#include "engine/diagnostics/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{
namespace
{

// Clamps before scaling, so that values outside 0..1 can't wrap round in eight bits; 0.5 becomes
// 127.5 and rounds to 128.
Uint8 Channel(float value)
{
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The casts cut off fractions, so callers must pass whole pixels: 9.9 would become 9.
SDL_Rect ToSdl(const Rect& rect)
{
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

/// Whole when within a thousandth of a pixel.
bool IsWhole(float value)
{
    return std::fabs(value - std::round(value)) < 1e-3f;
}

} // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer)
    : m_renderer(renderer), m_variants(std::make_unique<TextureVariants>(renderer))
{
    // FillRect and triangles without a texture blend by this mode; textures carry their own.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// Textures must go before the renderer that made them. The variants are reset by hand because
// members are destroyed only after this body, when the renderer would already be gone.
RenderDevice::~RenderDevice()
{
    for (auto& [texture, upload] : m_uploads)
        SDL_DestroyTexture(upload.texture);
    for (auto& [handle, target] : m_targets)
        SDL_DestroyTexture(target);
    m_variants.reset();
    SDL_DestroyRenderer(m_renderer);
}

void RenderDevice::OutputSize(int& width, int& height) const
{
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0)
        width = height = 0;
}

SDL_Texture* RenderDevice::Upload(const Texture& texture)
{
    if (texture.Width() == 0 || texture.Height() == 0)
        return nullptr;
    // Adds an empty entry on first use; it is erased again below if SDL can't create the texture.
    UploadedTexture& upload = m_uploads[&texture];
    // A new texture may sit at the address of a destroyed one, so the address alone proves
    // nothing: the life token must match too.
    bool same = upload.texture && upload.life.lock() == texture.Life();
    if (same && upload.version == texture.Version())
        return upload.texture;
    // Only another object or another size needs a new SDL texture; changed pixels are written into
    // the existing one.
    if (!same || upload.width != texture.Width() || upload.height != texture.Height())
    {
        SDL_DestroyTexture(upload.texture);
        upload = {texture.Life(),
                  SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    texture.Width(), texture.Height()),
                  0, texture.Width(), texture.Height()};
        if (!upload.texture)
        {
            Log::Error("Texture '" + texture.Name() + "' can't be uploaded: " + SDL_GetError(), &texture);
            m_uploads.erase(&texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    }
    // Words in the frame's own layout, so that copies blend without converting pixels.
    std::vector<std::uint32_t> rows(texture.Pixels().size());
    // Flips the rows: with a height of 4, SDL's row 0 is filled from row 3.
    for (int row = 0; row < texture.Height(); ++row)
    {
        const Color32* from =
            &texture.Pixels()[static_cast<std::size_t>(texture.Height() - 1 - row) * texture.Width()];
        std::uint32_t* to = &rows[static_cast<std::size_t>(row) * texture.Width()];
        for (int column = 0; column < texture.Width(); ++column)
            to[column] = TextureVariants::ToArgb(from[column]);
    }
    // The last argument is the length of a row in bytes, at four bytes per pixel.
    SDL_UpdateTexture(upload.texture, nullptr, rows.data(), texture.Width() * 4);
    SDL_SetTextureScaleMode(upload.texture, texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                  : SDL_ScaleModeLinear);
    // Recorded once the pixels are handed over; until the version changes again, later calls
    // return early.
    upload.version = texture.Version();
    return upload.texture;
}

void RenderDevice::BeginFrame()
{
    m_variants->BeginFrame();
    // The keys may point to destroyed textures, so they are not dereferenced here. A token can
    // outlive its object while others hold it, hence the second test on life->object.
    std::erase_if(m_uploads,
                  [](auto& entry)
                  {
                      std::shared_ptr<Detail::ObjectLife> life = entry.second.life.lock();
                      if (life && life->object)
                          return false;
                      SDL_DestroyTexture(entry.second.texture);
                      return true;
                  });
}

int RenderDevice::CreateTarget(int width, int height)
{
    // A size of zero or less is raised to one pixel.
    SDL_Texture* target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            std::max(width, 1), std::max(height, 1));
    if (!target)
    {
        Log::Error(std::string("No picture to draw frames into: ") + SDL_GetError());
        return 0;
    }
    // Makes Copy replace what is there, alpha included, instead of blending over it.
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    m_targets[m_nextTarget] = target;
    // Handles count up from 1 and are not reused, so an old handle can't name a newer target. 0
    // stays free for failure and for the output.
    return m_nextTarget++;
}

void RenderDevice::DestroyTarget(int handle)
{
    auto found = m_targets.find(handle);
    if (found == m_targets.end())
        return;
    // Moves drawing back to the output first, so that the renderer isn't left aimed at a destroyed
    // texture.
    if (SDL_GetRenderTarget(m_renderer) == found->second)
        SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_DestroyTexture(found->second);
    m_targets.erase(found);
}

void RenderDevice::SetTarget(int handle)
{
    auto found = m_targets.find(handle);
    // Null is SDL's name for the output, so 0 and unknown handles both lead there.
    SDL_SetRenderTarget(m_renderer, found == m_targets.end() ? nullptr : found->second);
}

void RenderDevice::Clear(const Color& color)
{
    SDL_SetRenderDrawColor(m_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_RenderClear(m_renderer);
}

void RenderDevice::DrawTriangles(SDL_Texture* texture, const std::vector<DrawVertex>& vertices,
                                 const std::vector<int>& indices)
{
    if (vertices.empty() || indices.empty())
        return;
    // Keeps its memory between calls to save an allocation per draw; each thread has its own.
    thread_local std::vector<SDL_Vertex> converted;
    converted.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const DrawVertex& vertex = vertices[i];
        converted[i] = {{vertex.position.x, vertex.position.y},
                        {Channel(vertex.color.r), Channel(vertex.color.g), Channel(vertex.color.b),
                         Channel(vertex.color.a)},
                        {vertex.uv.x, vertex.uv.y}};
    }
    SDL_RenderGeometry(m_renderer, texture, converted.data(), static_cast<int>(converted.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void RenderDevice::Blit(const Texture& texture, const Rect& source, TextureOrientation orientation,
                        const Rect& destination, const Color& color)
{
    if (destination.width <= 0 || destination.height <= 0)
        return;
    auto width = static_cast<float>(texture.Width()), height = static_cast<float>(texture.Height());
    // The source in the texture's pixels, still counted from the bottom.
    Rect pixels(source.x * width, source.y * height, source.width * width, source.height * height);
    SDL_Rect target = ToSdl(destination);
    // A direct copy needs no turn, no tint, and whole source pixels that match the target's size
    // one to one. A quarter of a texture 128 wide is 32 pixels, so the target must be 32 wide.
    bool straight = orientation.IsIdentity() && Color32(color) == Color32(255, 255, 255, 255) &&
                    IsWhole(pixels.x) && IsWhole(pixels.y) && IsWhole(pixels.width) &&
                    IsWhole(pixels.height) && std::lround(pixels.width) == target.w &&
                    std::lround(pixels.height) == target.h;
    if (straight)
    {
        SDL_Texture* uploaded = Upload(texture);
        // Counts from the top instead: in a texture 64 high, a part from 0 to 16 starts at SDL's
        // row 48.
        SDL_Rect part{static_cast<int>(std::lround(pixels.x)),
                      static_cast<int>(std::lround(height - pixels.YMax())), target.w, target.h};
        if (uploaded)
            SDL_RenderCopy(m_renderer, uploaded, &part, &target);
        return;
    }
    Color modulation = Color::White();
    SDL_Texture* variant =
        m_variants->Get(texture, pixels, orientation, target.w, target.h, color, modulation);
    if (!variant)
        return;
    // SDL keeps these factors on the texture until they are changed, so they are set before each
    // copy, even when white.
    SDL_SetTextureColorMod(variant, Channel(modulation.r), Channel(modulation.g), Channel(modulation.b));
    SDL_SetTextureAlphaMod(variant, Channel(modulation.a));
    // The variant was requested at the target's size, so it is copied whole.
    SDL_RenderCopy(m_renderer, variant, nullptr, &target);
}

void RenderDevice::FillRect(const Rect& destination, const Color& color)
{
    SDL_SetRenderDrawColor(m_renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_Rect target = ToSdl(destination);
    SDL_RenderFillRect(m_renderer, &target);
}

void RenderDevice::SetClipRect(const std::optional<Rect>& clip)
{
    if (!clip)
    {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    SDL_Rect target = ToSdl(*clip);
    SDL_RenderSetClipRect(m_renderer, &target);
}

std::size_t RenderDevice::VariantCount() const
{
    return m_variants->Count();
}

// The two nulls mean the whole picture onto the whole target. An unknown handle copies nothing.
void RenderDevice::Copy(int handle)
{
    auto found = m_targets.find(handle);
    if (found != m_targets.end())
        SDL_RenderCopy(m_renderer, found->second, nullptr, nullptr);
}

std::vector<Color32> RenderDevice::ReadPixels(int width, int height)
{
    // SDL writes straight into these elements, so Color32 must be four bytes in the order r, g, b,
    // a.
    std::vector<Color32> rows(static_cast<std::size_t>(width) * height);
    if (rows.empty() ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), width * 4) != 0)
        return {};
    std::vector<Color32> pixels(rows.size());
    // SDL delivers the top row first: with a height of 3, row 0 goes to row 2.
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels[static_cast<std::size_t>(height - 1 - row) * width],
                    &rows[static_cast<std::size_t>(row) * width], static_cast<std::size_t>(width) * 4);
    return pixels;
}

} // namespace Engine
