/*
 * Backs the off-screen picture with an SDL surface and a software renderer that draws into it.
 * Create makes the pair and hands the renderer to the base class; a resize drops both and runs it
 * again.
 */
#include "engine/rendering/Headless.h"

#include "engine/rendering/RenderDevice.h"

#include "engine/diagnostics/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Engine
{

Headless::Headless(int width, int height) : m_width(std::max(width, 1)), m_height(std::max(height, 1))
{
    Create();
}

Headless::~Headless()
{
    // The renderer draws into the surface, so the device is released first.
    ReleaseDevice();
    SDL_FreeSurface(static_cast<SDL_Surface*>(m_surface));
}

void Headless::Resize(int width, int height)
{
    ReleaseDevice();
    SDL_FreeSurface(static_cast<SDL_Surface*>(m_surface));
    // Create can return early, and a stale pointer would then be freed again later.
    m_surface = nullptr;
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    Create();
}

void Headless::Create()
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer)
    {
        Log::Error(std::string("Headless: no off-screen renderer (") + SDL_GetError() + ").");
        SDL_FreeSurface(surface);
        return;
    }
    m_surface = surface;
    SetDevice(std::make_shared<RenderDevice>(renderer));
}

} // namespace Engine
