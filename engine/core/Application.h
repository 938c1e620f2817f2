#pragma once

namespace Engine
{

/// The running application: quitting and whether it plays.
class Application
{
public:
    /// Asks the main loop to end after this frame (quit callbacks run first).
    static void Quit();
    static bool QuitRequested();
    /// True while a runtime runs frames.
    static bool IsPlaying();
};

} // namespace Engine
