#include "engine/rendering/RenderDevice.h"

#include "engine/rendering/Texture.h"

#include "engine/diagnostics/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine
{
namespace
{

Uint8 Channel(float value)
{
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

RenderDevice::RenderDevice(SDL_Renderer* renderer) : m_renderer(renderer)
{
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

RenderDevice::~RenderDevice()
{
    for (auto& [texture, upload] : m_uploads)
        SDL_DestroyTexture(upload.texture);
    for (auto& [handle, target] : m_targets)
        SDL_DestroyTexture(target);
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
    UploadedTexture& upload = m_uploads[&texture];
    bool same = upload.texture && upload.life.lock() == texture.Life();
    if (same && upload.version == texture.Version())
        return upload.texture;
    if (!same || upload.width != texture.Width() || upload.height != texture.Height())
    {
        SDL_DestroyTexture(upload.texture);
        upload = {texture.Life(),
                  SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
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
    std::vector<Color32> rows(texture.Pixels().size());
    for (int row = 0; row < texture.Height(); ++row)
        std::memcpy(&rows[static_cast<std::size_t>(row) * texture.Width()],
                    &texture.Pixels()[static_cast<std::size_t>(texture.Height() - 1 - row) * texture.Width()],
                    static_cast<std::size_t>(texture.Width()) * 4);
    SDL_UpdateTexture(upload.texture, nullptr, rows.data(), texture.Width() * 4);
    SDL_SetTextureScaleMode(upload.texture, texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                  : SDL_ScaleModeLinear);
    upload.version = texture.Version();
    return upload.texture;
}

void RenderDevice::ForgetDeadTextures()
{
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
    SDL_Texture* target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            std::max(width, 1), std::max(height, 1));
    if (!target)
    {
        Log::Error(std::string("No picture to draw frames into: ") + SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    m_targets[m_nextTarget] = target;
    return m_nextTarget++;
}

void RenderDevice::DestroyTarget(int handle)
{
    auto found = m_targets.find(handle);
    if (found == m_targets.end())
        return;
    if (SDL_GetRenderTarget(m_renderer) == found->second)
        SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_DestroyTexture(found->second);
    m_targets.erase(found);
}

void RenderDevice::SetTarget(int handle)
{
    auto found = m_targets.find(handle);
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

void RenderDevice::Copy(int handle)
{
    auto found = m_targets.find(handle);
    if (found != m_targets.end())
        SDL_RenderCopy(m_renderer, found->second, nullptr, nullptr);
}

std::vector<Color32> RenderDevice::ReadPixels(int width, int height)
{
    std::vector<Color32> rows(static_cast<std::size_t>(width) * height);
    if (rows.empty() ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), width * 4) != 0)
        return {};
    std::vector<Color32> pixels(rows.size());
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels[static_cast<std::size_t>(height - 1 - row) * width],
                    &rows[static_cast<std::size_t>(row) * width], static_cast<std::size_t>(width) * 4);
    return pixels;
}

} // namespace Engine
