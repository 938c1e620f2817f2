#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/rendering/RenderTarget.h"
#include "engine/rendering/WindowSettings.h"

#include <string>

namespace Engine
{

/// The game's window with its renderer: hardware when the system has one, else software. The executable
/// makes one and hands it to the render system; each frame's drawing area follows the window's size.
class Window : public RenderTarget
{
public:
    /// Opens the window; IsValid() tells whether it could (the reason is logged).
    explicit Window(const WindowSettings& settings = {});
    ~Window() override;

    // Drawing area
    /// In pixels (on high-DPI displays more than the size in screen coordinates).
    int Width() const override;
    int Height() const override;
    /// Shows the frame, in step with the display while Time's vertical-sync count is above 0.
    void Present() override;
    /// True when the renderer is the software fallback.
    bool IsSoftware() const { return m_software; }

    // Window
    /// The size in screen coordinates.
    Vector2Int Size() const;
    Vector2Int MinimumSize() const;
    bool IsFullscreen() const;
    /// Takes the size width x height in screen coordinates, shrunk as WindowSettings::fitDesktop does, and
    /// centres the window on the desktop; a fullscreen window keeps covering it.
    void FitToDesktop(int width, int height);
    /// Covers the desktop, or returns to the size the window had before.
    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
    void SetTitle(const std::string& title);
    /// SDL's id of the window, to match window events with it.
    unsigned Id() const;

private:
    /// Switches the renderer's vertical sync when Time's count asks for the other setting.
    void FollowVerticalSync();

    /// The SDL window.
    void* m_window = nullptr;
    bool m_software = false;
    bool m_verticalSync = true;
    /// The size before covering the desktop, given back on leaving fullscreen.
    Vector2Int m_windowedSize;
};

} // namespace Engine
