/*
 * Opens an SDL window with a renderer and keeps its size, fullscreen state and vertical sync under
 * control. The constructor starts SDL's video, makes the window, tries a hardware renderer before
 * the software one and wraps the result in the render device that the drawing-area methods and
 * Present go through. Each stage may fail and leave the object partly built, so later calls check
 * for the window or the device first. The destructor undoes the stages in reverse order.
 */
#include "engine/rendering/Window.h"

#include "engine/rendering/RenderDevice.h"

#include "engine/core/Time.h"
#include "engine/diagnostics/Log.h"

#include <SDL.h>

#include <algorithm>

namespace Engine
{
namespace
{

SDL_Window* Native(void* window)
{
    return static_cast<SDL_Window*>(window);
}

/// The share of the desktop's usable area a fitted window may take.
constexpr float DESKTOP_SHARE = 0.9f;

/// The factor (at most 1) that fits width x height into the first display's usable area.
float DesktopFit(int width, int height)
{
    SDL_Rect usable;
    // Without a usable answer from SDL the requested size is left as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return 1.0f;
    // The tighter direction decides, which keeps the aspect. For 1280 x 720 on a usable area of
    // 1280 x 800 the width gives 0.9 and the height 1.0, so the window becomes 1152 x 648.
    return std::min({1.0f,
                     DESKTOP_SHARE * static_cast<float>(usable.w) / static_cast<float>(std::max(width, 1)),
                     DESKTOP_SHARE * static_cast<float>(usable.h) / static_cast<float>(std::max(height, 1))});
}

// Cuts off the fraction and never goes below 1, so a size of 0 still gives SDL a valid one.
int Scaled(int size, float factor)
{
    return std::max(1, static_cast<int>(static_cast<float>(size) * factor));
}

} // namespace

Window::Window(const WindowSettings& settings)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::Error(std::string("Window: video is not available (") + SDL_GetError() + ").");
        return;
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (settings.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (settings.highDpi)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    float fit = settings.fitDesktop ? DesktopFit(settings.width, settings.height) : 1.0f;
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         Scaled(settings.width, fit), Scaled(settings.height, fit), flags);
    if (!window)
    {
        Log::Error(std::string("Window: the window could not be opened (") + SDL_GetError() + ").");
        // Balances the init above here, since the destructor returns early while m_window is null.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    m_window = window;
    // The minimum shrinks by the same factor; unscaled, it could exceed the fitted size and push
    // the window back up.
    SDL_SetWindowMinimumSize(window, Scaled(settings.minimumWidth, fit), Scaled(settings.minimumHeight, fit));
    Uint32 vsync = settings.verticalSync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = nullptr;
    if (!settings.softwareRenderer)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!renderer)
    {
        m_software = true;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer)
    {
        Log::Error(std::string("Window: no renderer (") + SDL_GetError() + ").");
        return;
    }
    // The software renderer is made without the vertical-sync flag, so it counts as off; the first
    // Present then asks for it if Time wants it.
    m_verticalSync = settings.verticalSync && !m_software;
    SetDevice(std::make_shared<RenderDevice>(renderer));
}

Window::~Window()
{
    // The device goes first because its renderer draws into the window destroyed below.
    ReleaseDevice();
    if (!m_window)
        return;
    SDL_DestroyWindow(Native(m_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::Width() const
{
    int width = 0, height = 0;
    // Without a device the answer is 0.
    if (Device())
        Device()->OutputSize(width, height);
    return width;
}

int Window::Height() const
{
    int width = 0, height = 0;
    if (Device())
        Device()->OutputSize(width, height);
    return height;
}

void Window::Present()
{
    if (!Device())
        return;
    // Runs before the frame is shown, so a changed count already applies to this frame.
    FollowVerticalSync();
    SDL_RenderPresent(Device()->Renderer());
}

void Window::FollowVerticalSync()
{
    bool wanted = Time::VSyncCount() > 0;
    if (wanted == m_verticalSync)
        return;
    // Noted before the attempt and kept even if it fails, so that a refusal is logged once and not
    // again on each frame.
    m_verticalSync = wanted;
    if (SDL_RenderSetVSync(Device()->Renderer(), wanted ? 1 : 0) != 0)
        Log::Warning(std::string("Window: vertical sync could not be switched (") + SDL_GetError() + ").");
}

Vector2Int Window::Size() const
{
    int width = 0, height = 0;
    if (m_window)
        SDL_GetWindowSize(Native(m_window), &width, &height);
    return {width, height};
}

Vector2Int Window::MinimumSize() const
{
    int width = 0, height = 0;
    if (m_window)
        SDL_GetWindowMinimumSize(Native(m_window), &width, &height);
    return {width, height};
}

bool Window::IsFullscreen() const
{
    // SDL's desktop-fullscreen flag includes this bit, so the test covers the mode used here.
    return m_window && (SDL_GetWindowFlags(Native(m_window)) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::FitToDesktop(int width, int height)
{
    if (!m_window || IsFullscreen())
        return;
    float fit = DesktopFit(width, height);
    SDL_SetWindowSize(Native(m_window), Scaled(width, fit), Scaled(height, fit));
    SDL_SetWindowPosition(Native(m_window), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetFullscreen(bool fullscreen)
{
    if (!m_window || fullscreen == IsFullscreen())
        return;
    // Has to be read before the switch, after which the window reports the size of the desktop.
    if (fullscreen)
        m_windowedSize = Size();
    if (SDL_SetWindowFullscreen(Native(m_window), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    {
        Log::Warning(std::string("Window: the fullscreen switch failed (") + SDL_GetError() + ").");
        return;
    }
    // Not every desktop gives the window its old size back by itself.
    if (!fullscreen)
        SDL_SetWindowSize(Native(m_window), m_windowedSize.x, m_windowedSize.y);
}

void Window::SetTitle(const std::string& title)
{
    if (m_window)
        SDL_SetWindowTitle(Native(m_window), title.c_str());
}

unsigned Window::Id() const
{
    return m_window ? SDL_GetWindowID(Native(m_window)) : 0;
}

} // namespace Engine
